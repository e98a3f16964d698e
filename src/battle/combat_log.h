#pragma once

#include <map>

namespace game {

// SEAM
class CombatLog {
 public:
  static void Init() {}
  static void StartGame(int /*levelID*/) {}
  static void Destroy() {}

  static inline std::map<int, int> heroDamageDone;
  static inline std::map<int, int> heroDamageTaken;
  static inline std::map<int, int> heroDeathCount;
};

}  // namespace game
