/*
 * Gives the heroes in the stone's radius a healing aura and a damage aura, then bursts.
 */
#include "board/objects/aura_stone.h"

#include "battle/actors/hero.h"
#include "effects/labels/floating_label_manager.h"
#include "engine/scene/fields.h"
#include "flow/game_manager.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(AuraStone);

void AuraStone::Bind(Fields& fields) {
  HeroStone::Bind(fields);
  fields("HealBoost", HealBoost);
  fields("DamageBoost", DamageBoost);
  fields("Turns", Turns);
  fields("ApplyTo", ApplyTo);
}

void AuraStone::ShowLabel(Hero& owner) { GameManager::FloatingLabelManager()->PlayAuraStone(owner); }

void AuraStone::Apply() {
  for (const auto& hero : HeroesIn(ApplyTo)) {
    // The two auras share one duration but have separate strengths, so either boost can be tuned
    // without changing the other.
    hero->AddHealAura(Turns, HealBoost);
    hero->AddDamageAura(Turns, DamageBoost);
  }
  Burst();
}

}  // namespace game
