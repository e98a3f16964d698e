/*
 * Stuns the first living enemy for a bound number of turns, on top of what the hero stone base
 * provides.
 */
#include "board/objects/stun_stone.h"

#include "battle/actors/enemy.h"
#include "battle/actors/hero.h"
#include "board/surroundings.h"
#include "effects/labels/floating_label_manager.h"
#include "engine/scene/fields.h"
#include "flow/game_manager.h"
#include "flow/sound.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(StunStone);

void StunStone::Bind(Fields& fields) {
  HeroStone::Bind(fields);
  fields("Turns", Turns);
}

void StunStone::ShowLabel(Hero& owner) { GameManager::FloatingLabelManager()->PlayStunStone(owner); }

void StunStone::Apply() {
  // Without a living enemy there is neither stun nor burst, but the sound below still plays.
  if (const auto enemies = LivingEnemies(); !enemies.empty()) ApplyStun(*enemies.front());
  surroundings::PlaySound(Sound::Game_StunStone);
}

void StunStone::ApplyStun(Enemy& enemy) {
  enemy.Stun(Turns);
  Burst();
}

}  // namespace game
