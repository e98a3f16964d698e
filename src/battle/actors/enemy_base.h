#pragma once

#include "board/stone_color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class Label;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class AnimateColorFix;
class DeflectSystem;

/// The parts of an enemy on the screen, on a child of the enemy's object.
class EnemyBase : public engine::Component {
 public:
  /// The row of the hit particles' colours.
  static int PickColorIndex(StoneColor color);

  void Bind(engine::Fields& fields) override;

  // The figure
  engine::Ref<engine::Object> holderObj;
  engine::Ref<engine::Object> skeletonObj;
  engine::Ref<engine::SpriteRenderer> enemyRenderer;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ParticleSystem> particle0;
  engine::Ref<engine::ParticleSystem> particle1;
  engine::Ref<engine::ParticleSystem> particle2;
  engine::Ref<engine::ParticleSystem> particle3;
  engine::Ref<engine::ParticleSystem> leachParticle;
  engine::Ref<engine::ParticleSystem> poisonParticle;
  engine::Ref<DeflectSystem> immunityParticle;

  // Name and health
  engine::Ref<engine::Object> canvasObj;
  engine::Ref<engine::Label> nameLabel;
  engine::Ref<engine::Label> textHP;
  engine::Ref<engine::CanvasGroup> healthBarCG;
  /// What will be left after the chain that is being drawn.
  engine::Ref<engine::Image> maskHPBar;
  /// What is left now.
  engine::Ref<engine::Image> maskDMGBar;
  engine::Ref<engine::Image> armyLevelIcon;

  // The badge of an immunity or a vulnerability
  engine::Ref<engine::Image> shield;
  engine::Ref<engine::Image> shieldStone;
  engine::Sprite shieldFrame;
  engine::Sprite shieldBrokenFrame;

  // The turn counter
  engine::Ref<engine::Image> textTurnBG;
  engine::Ref<engine::Label> textTurn;
  engine::Ref<AnimateColorFix> textTurnColor;
  engine::Ref<engine::Animator> animTurn;
};

}  // namespace game
