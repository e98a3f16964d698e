/*
 * Accepts reports of gold, diamonds, heroes and win streaks through static calls and discards
 * their arguments.
 */
#pragma once

#include <string>

namespace game {

// SEAM
class AnalyticsEvents {
 public:
  static void AddGold(int, const std::string&) {}
  static void AddDiamonds(int, const std::string&) {}
  static void SubtractDiamonds(int, const std::string&) {}
  static void HeroObtained(int) {}
  static void UpWinStreak(int) {}
};

}  // namespace game
