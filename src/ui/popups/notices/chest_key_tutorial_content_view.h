#pragma once

#include "engine/scene/component.h"
#include "engine/text/label.h"

namespace game {

/// Explains the key chest and waits for a tap.
class ChestKeyTutorialContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  void PresentKeyChestInfo(int keyCount) const;
  /// The next touch to end sets `tapped`.
  void EnableTouch() { touchEnabled = true; }

  bool tapped = false;

 private:
  void Update() override;

  engine::Ref<engine::Label> keyCountText;
  bool touchEnabled = false;
};

}  // namespace game
