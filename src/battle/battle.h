#pragma once

#include "engine/scene/component.h"

namespace game {

class Board;
class Enemy;
struct LevelInfo;

// SEAM
class Battle : public engine::Component {
 public:
  void CreateBattle(const LevelInfo& /*levelInfo*/, engine::Ref<Board> /*board*/) {}
  void DestroyBattle() {}
  void GameWon() {}
  void GameLost() {}
  void ForceKillWave() {}
  void SetEmptyLives() {}
  void resetMaxHeartCount(int /*hearts*/) {}
  engine::Ref<Enemy> GetEnemyByID(int /*monsterId*/, int /*index*/) const { return nullptr; }
};

}  // namespace game
