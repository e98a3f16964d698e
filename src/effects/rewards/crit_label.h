#pragma once

#include "engine/scene/object.h"

namespace engine {
class Label;
}

namespace game {

/// A text that pops up on an enemy's canvas, and then removes itself.
class CritLabel : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// `position` is the anchored one.
  void PlayAnimationAt(engine::AnyObject parent, engine::Vec2 position);

  engine::Ref<engine::Label> text;
};

}  // namespace game
