/*
 * Puts damage over time on living enemies, with the strength taken from the stone's hero. Without
 * a hero, Apply reaches no one and plays no sound.
 */
#include "board/objects/dot_stone.h"

#include "battle/actors/enemy.h"
#include "battle/actors/hero.h"
#include "board/surroundings.h"
#include "effects/labels/floating_label_manager.h"
#include "engine/scene/fields.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/core/log.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(DotStone);

void DotStone::Bind(Fields& fields) {
  HeroStone::Bind(fields);
  fields("Multiplier", Multiplier);
  fields("Turns", Turns);
  fields("ApplyTo", ApplyTo);
}

void DotStone::ShowLabel(Hero& owner) { GameManager::FloatingLabelManager()->PlayPoisonStone(owner); }

void DotStone::Apply() {
  Log::d(" !!! DOT STONE !!! ");
  const auto owner = GetHero();
  if (!owner) return;
  for (const auto& enemy : LivingEnemies()) {
    // An attack power of 50 with Multiplier 8 passes 400, for 4 turns.
    enemy->AddDot(owner->CurrentAttackPower * Multiplier, Turns);
    // Stops after the first enemy in the list.
    if (ApplyTo == Radius::Target) break;
  }
  surroundings::PlaySound(Sound::Game_StunStone);
}

}  // namespace game
