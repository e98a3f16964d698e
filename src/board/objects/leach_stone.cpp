/*
 * Leaching takes two steps: going off stores the share on the hero, and the static DoLeach later
 * reads it from there, so it needs no stone.
 */
#include "board/objects/leach_stone.h"

#include "battle/actors/enemy.h"
#include "battle/actors/hero.h"
#include "effects/labels/floating_label_manager.h"
#include "engine/scene/fields.h"
#include "flow/game_manager.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(LeachStone);

void LeachStone::Bind(Fields& fields) {
  HeroStone::Bind(fields);
  fields("Percentage", Percentage);
  fields("Turns", Turns);
}

void LeachStone::ShowLabel(Hero& owner) { GameManager::FloatingLabelManager()->PlayLeachStone(owner); }

void LeachStone::Apply() {
  if (const auto owner = GetHero()) owner->AddLeach(Turns, Percentage);
  Burst();
}

void LeachStone::DoLeach(Hero& instigator, Enemy& target, int damage) {
  if (instigator.IsDead()) return;
  // The cast drops the fraction: a Leach of 0.1 turns 57 damage into 5, and 9 into 0.
  const int leach = static_cast<int>(instigator.Leach * damage);
  target.PlayLeachAnimation(leach);
  instigator.GetHeal(instigator, leach);
}

}  // namespace game
