#pragma once

#include <string>
#include <vector>

#include "foundation/config/config.h"
#include "model/hero_equip.h"

namespace game::model {

/// The heroes that go into battle, and the level that they have reached together.
class Team : public IDeserializable {
 public:
  Team() = default;
  explicit Team(std::string teamName) : TeamName(std::move(teamName)) {}

  void PostDeserialize(Model& model) override;

  // Levels
  const Config::TeamLevel& CurrentLevel() const { return Config::TeamLevels.at(Level - 1); }
  const Config::TeamLevel& NextLevel() const { return Config::TeamLevels.at(Level); }
  bool HasNextLevel() const { return Level < std::ssize(Config::TeamLevels); }
  bool CanBeLeveledUp() const { return HasNextLevel() && ExperiencePoints >= NextLevel().experience; }
  /// -1 at the top level.
  float ProgressToNextLevel() const;
  /// Rises by one level at most, and tells whether it did.
  bool GrantExperience(int experience);

  // The factor on every hero's attack
  static float GetDamageMultiplier(int level);
  float DamageMultiplier() const { return GetDamageMultiplier(Level); }
  float LastDamageMultiplier() const;

  std::string TeamName;
  std::vector<Shared<HeroEquip>> MemberHeroes;
  int Level = 1;
  /// Since the last level-up.
  int ExperiencePoints = 0;
};

}  // namespace game::model
