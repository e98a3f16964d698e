#pragma once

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

class AttributePresenter;
class ProgressStone;

/// The parts of a hero on the screen, on a child of the hero's object that grows while the hero is chosen.
class HeroBase : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  // The figure
  engine::Ref<engine::Object> holderObj;
  engine::Ref<engine::Object> skeletonObj;
  engine::Ref<engine::Object> ammoHolderObj;
  engine::Ref<engine::Object> heartHolder;
  engine::Ref<engine::SpriteRenderer> spriteObj;
  engine::Ref<engine::SpriteRenderer> platformObj;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ParticleSystem> particle0;
  engine::Ref<engine::ParticleSystem> particle1;
  engine::Ref<engine::ParticleSystem> particleHeal;

  // Numbers
  engine::Ref<engine::Object> canvasObj;
  engine::Ref<engine::Label> textHP;
  engine::Ref<engine::Label> textIn;
  engine::Ref<engine::Label> textDMG;
  engine::Ref<engine::Label> textHeal;
  engine::Ref<engine::Label> textDeath;

  // Bars; a white one trails behind each
  engine::Ref<engine::Object> hpbar;
  engine::Ref<engine::CanvasGroup> hpBarCG;
  engine::Ref<engine::Image> maskHPBar;
  engine::Ref<engine::Image> maskHPBarWhite;
  engine::Ref<engine::Image> backgroundHPArmor;
  engine::Ref<engine::Image> maskHPArmor;
  engine::Ref<engine::Image> maskHPArmorWhite;
  engine::Ref<ProgressStone> progressStone;

  // The box of stats
  engine::Ref<AttributePresenter> statBox;
  engine::Ref<engine::CanvasGroup> statBoxCG;
  engine::Ref<engine::Image> statBoxBG;
  engine::Ref<engine::Image> lockStone;
  engine::Ref<ProgressStone> progressStoneStatBox;
};

}  // namespace game
