#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace game {

/// The question whether to leave the running level; it names the level.
class QuitGamePlayContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

 private:
  void Awake() override;

  engine::Ref<engine::Label> VersionLabel;
  /// The label's row with its word, shown only within a level.
  engine::Ref<engine::Object> levelContainer;
};

}  // namespace game
