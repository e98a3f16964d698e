/*
 * Carries experience beyond a level-up over to the next level, and derives the attack factor from
 * the level.
 */
#include "model/team.h"

#include <algorithm>

namespace game::model {

void Team::PostDeserialize(Model& model) {
  for (const auto& slot : MemberHeroes) slot->PostDeserialize(model);
}

float Team::ProgressToNextLevel() const {
  return HasNextLevel() ? static_cast<float>(ExperiencePoints) / static_cast<float>(NextLevel().experience) : -1;
}

bool Team::GrantExperience(int experience) {
  ExperiencePoints += experience;
  if (!CanBeLeveledUp()) return false;
  // NextLevel() depends on Level, so the cost comes off before the level rises.
  ExperiencePoints -= NextLevel().experience;
  ++Level;
  return true;
}

float Team::GetDamageMultiplier(int level) { return static_cast<float>(level - 1) * Config::LevelUpMultiplier + 1; }

float Team::LastDamageMultiplier() const { return std::max(GetDamageMultiplier(Level - 1), 1.f); }

}  // namespace game::model
