#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A "+N" with a coin that pops up, rises and fades.
class FloatingGold : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// By `onComplete` it is inactive, and can be used again.
  void Animate(int amount, engine::Vec2 position, float yScaler,
               engine::Callback<engine::Ref<FloatingGold>> onComplete);

 private:
  engine::Ref<engine::Label> plus;
  engine::Ref<engine::SpriteRenderer> coin;
};

}  // namespace game
