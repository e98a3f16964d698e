#pragma once

#include <functional>

#include "board/objects/object_flags.h"
#include "engine/scene/component.h"
#include "foundation/core/int_position.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Board;
class Hero;
class Stone;

/// The behaviour of a special stone. In a template it comes after the `Stone`, whose flags it replaces.
class SpecialStone : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  virtual BOFlags GetFlags() const = 0;
  virtual BOFlags1 GetFlags1() const { return BOFlags1::None; }
  /// The battle's hero of its colour, or null.
  engine::Ref<Hero> GetHero() const;

  // In a chain
  bool Active() const { return active; }
  void SetActive(bool value) { active = value; }
  void Selected();
  void Deselected();
  /// Shows what it would hit if the chain ended at `pos`.
  virtual void Preview(IntPosition /*pos*/) {}

  // Going off
  void PlayFlashAnimation();
  virtual void ActivateLabel() {}
  void ActivateSpecialStone(IntPosition pos, int selectedIndex);
  void PlayActivateSound();
  /// Seconds that its stone lingers when it is removed.
  virtual float RemoveInPlaceDelay() const { return 0; }
  virtual float RemoveFlyingDelay() const { return 0; }

 protected:
  void OnEnable() override;
  virtual void OnEnableStone() {}
  virtual engine::Routine OnSelected() = 0;
  virtual void OnDeselected() {}
  virtual void Activate(IntPosition pos, int selectedIndex) = 0;

  Board& GetBoard() const;
  /// True only the first time since the stone was enabled.
  bool Trigger();
  /// Sends the projectile from the hero to the stone. `onImpact` runs only if the stone is still waiting in a chain.
  engine::Routine LinkToHero(std::function<void()> onImpact);
  /// Puts `heroesPS` over the hero's head.
  engine::ParticleSystem& HeroParticles(float scale = 1);

  engine::Ref<Stone> parent;
  engine::Ref<engine::ParticleSystem> heroesPS;
  engine::Ref<engine::SpriteRenderer> heroProjectile;
  engine::Ref<engine::ParticleSystem> ImpactEffect;
  engine::Ref<engine::ParticleSystem> flashPS;

 private:
  void PutProjectileAway();

  bool active = false;
  engine::RoutineHandle selection;
};

}  // namespace game
