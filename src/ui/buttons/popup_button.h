#pragma once

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

/// The base of the buttons in a popup's row. They only present: one that looks disabled or unaffordable still takes
/// clicks, and the popup decides what they do.
class PopupButton : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  bool LooksEnabled() const { return looksEnabled; }
  void SetLooksEnabled(bool value);

  engine::Ref<engine::Button> button;

 protected:
  void Awake() override;
  /// Replaces the look that the template gave it.
  void SetSprites(engine::Sprite normal, engine::Sprite pressed);

 private:
  // It would switch off this component, and leave the look as it is.
  using Component::SetEnabled;

  bool looksEnabled = true;
  engine::Sprite defaultSprite;
  engine::Sprite pressedSprite;
};

}  // namespace game
