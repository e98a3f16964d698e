#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class ParticleSystem;
}  // namespace engine

namespace game {

/// The chest that drops in, opens and gives out its cards.
class ChestAnimation : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  void Appear() const;
  void NextCard() const;
  void LastCard() const;

  // Events of its clips
  void ShowParticles() const;
  void StopParticles() const;
  void EmitSteam(int particles) const;
  void EmitParticles(int particles) const;
  void PlaySoundDropChest() const;

  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Image> chestTop;
  engine::Ref<engine::Image> chestBottom;
  engine::Ref<engine::Image> chestClosed;
  engine::Ref<engine::Image> chestLight;

 private:
  engine::Ref<engine::ParticleSystem> steamSystem;
  engine::Ref<engine::ParticleSystem> blobSystem;
  engine::Ref<engine::Animator> animator;
};

}  // namespace game
