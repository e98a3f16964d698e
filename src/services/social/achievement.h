#pragma once

#include <algorithm>

/// The identifiers under which the games service lists the achievements.
namespace game::Achievement {

inline constexpr char FAST_LEARNER[] = "varnoth.trophy.001";
inline constexpr char EXPLORER[] = "varnoth.trophy.002";
inline constexpr char DRAGON_MASTER[] = "varnoth.trophy.003";
inline constexpr char RAINING_GEMS[] = "varnoth.trophy.004";
inline constexpr char UPGRADE_CHIEF[] = "varnoth.trophy.005";
inline constexpr char CHEST_BREAKER[] = "varnoth.trophy.006";
inline constexpr char ITEM_OBSESSED[] = "varnoth.trophy.007";
inline constexpr char EPIC_DRAGON_HUNTER[] = "varnoth.trophy.008";
inline constexpr char LORD_OF_HUNTERS[] = "varnoth.trophy.009";
inline constexpr char MASTER_OF_ALL[] = "varnoth.trophy.010";

/// Only exactly this progress completes an achievement.
inline constexpr double Complete = 100;

/// No number of levels gives exactly 100 by itself, hence the cap.
constexpr double MasterOfAllProgress(int levelsCompleted) { return std::min(levelsCompleted * 1.4, Complete); }

}  // namespace game::Achievement
