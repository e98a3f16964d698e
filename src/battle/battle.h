#pragma once

#include "board/stone_color.h"
#include "engine/scene/component.h"

namespace game {

class Board;
class Enemy;
struct LevelInfo;
class Hero;

// SEAM
class Battle : public engine::Component {
 public:
  void CreateBattle(const LevelInfo& /*levelInfo*/, engine::Ref<Board> /*board*/) {}
  void DestroyBattle() {}
  void GameWon() {}
  void ForceKillWave() {}
  void SetEmptyLives() {}
  void resetMaxHeartCount(int /*hearts*/) {}
  std::vector<engine::Ref<Hero>> heroes;
  std::vector<std::vector<engine::Ref<Enemy>>> enemies;
  int currentWave = -1;
  int isReviving = 0;

  engine::Ref<Hero> GetHeroByColor(StoneColor) const { return nullptr; }
  engine::Ref<Enemy> GetCurrentEnemy() const { return nullptr; }
  bool HasHeroActive(StoneColor) const { return false; }
  engine::Vec2 StoneDestination(StoneColor) const { return {}; }
  void HealAllHeroesByPercentage(float) {}
  void PlayShuffleLabelAnimation(const std::string&) {}
  void GameLost() {}
  engine::Ref<Enemy> GetEnemyByID(int /*monsterId*/, int /*index*/) const { return nullptr; }
};

}  // namespace game
