/*
 * Works out how much of a hit or heal an actor can give, rounding scaled amounts up.
 */
#include "battle/actors/actor.h"

#include "engine/core/math.h"
#include "flow/game_manager.h"
#include "foundation/config/general_settings.h"

namespace game {

int Actor::MulRounded(int amount, float factor) { return engine::CeilToInt(static_cast<float>(amount) * factor); }

int Actor::Effort(const Actor& giver, int amount) {
  // Checked before death, so a dead giver that cannot attack gives 0.
  if (!giver.CanAttack()) return 0;
  return giver.IsDead() ? MulRounded(amount, GameManager::Cfg().DeathFactor) : amount;
}

}  // namespace game
