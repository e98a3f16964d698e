#pragma once

#include "board/objects/bomb_direction.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// The bolts and the ring of an exploding bomb. Each operation gives a sequence after which the effect can be reused,
/// or a null one for a direction that is not its own.
class TileParticles : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// The counts are tiles to the right or up, and to the left or down.
  engine::Tween AnimateLineBomb(engine::Color color, BombDirection direction, int positiveDirection,
                                int negativeDirection);
  engine::Tween AnimateAroundBomb(engine::Color color, BombDirection direction);

 private:
  void Awake() override;
  /// Reused from a pool, it must not show what its last bomb left.
  void OnDisable() override;
  void AnimateLine(const engine::Ref<engine::SpriteRenderer>& bolt, engine::Color color, engine::Vec2 heading,
                   int tiles);

  engine::Ref<engine::SpriteRenderer> right;
  engine::Ref<engine::SpriteRenderer> left;
  /// Its first child carries particles.
  engine::Ref<engine::SpriteRenderer> aroundBomb;
  // For each tile
  float distance = 1.6f;
  float time = 0.4f;
  float fadeTime = 0.5f;
  engine::Ease moveCurve = engine::Ease::Linear;
  engine::Ease fadeCurve = engine::Ease::InSine;
  engine::Ref<engine::ParticleSystem> aroundBombPS;
};

}  // namespace game
