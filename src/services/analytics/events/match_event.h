#pragma once

#include <span>
#include <utility>
#include <vector>

#include "model/fwd.h"
#include "services/analytics/events/common_event.h"

namespace game {
struct WaveEnemy;
}

namespace game::events {

/// One level that was fought. The battle fills what the operations do not.
struct MatchEvent : CommonEvent {
  void Init() override;
  void BindJson(engine::JsonFields& fields);

  // Filling; `Ready` comes after the last hero and monster
  void AddHeroes(std::span<const model::Shared<model::HeroEquip>> heroes);
  /// Of one wave.
  void AddMonsters(std::span<const WaveEnemy> enemies);
  void AddRewards(const std::optional<model::ChestOpenResult>& chest);
  void Ready();
  /// What a chest held and how much of each, as two lists with commas.
  static std::pair<std::string, std::string> CalculateRewards(const std::optional<model::ChestOpenResult>& chest);

  // Lists with commas: an entry for each hero
  std::string HeroID;
  std::string HeroLvl;
  std::string HeroDmgDn;
  std::string HeroDmgTk;
  std::string HeroItemID;
  std::string HeroItemLvl;
  std::string HeroDeaths;

  // And one for each enemy of every wave
  std::string MonsterID;
  std::string MonsterTurns;
  std::string MonsterAtk;
  std::string MonsterHP;
  std::string MonsterHPLeft;

  int LevelIndex = 0;
  int MovesTaken = 0;
  int ShotsTaken = 0;
  int Win = 0;
  int EffHealing = 0;
  int OverHealing = 0;
  /// In seconds.
  int TimePlayedInLevel = 0;
  float AvgGemsMatchedPerSwipe = 0;
  int MovesWithDeadHero = 0;
  int CntGemsAvailable = 0;
  int EmptyChestSlots = 0;
  int ChestLost = 0;
  /// 4 gold, 3 silver, 2 wood, 1 pouch, 0 none.
  int ChestQual = 0;
  // Gold from stones and from overkill
  int CoinsGems = 0;
  int CoinsOdmg = 0;
  std::string QuestsStart;
  std::string QuestsComp;
  int EnergyBefore = 0;
  int TappedQuests = 0;
  std::string RewardIDs;
  std::string RewardCount;
  int BoughtRevive = 0;
  int WinstreakBeforeMatch = 0;
  std::string BoosterIds;
  std::string BoosterCount;
  std::string BoostersUsed;

 private:
  std::vector<std::string*> Lists();
};

}  // namespace game::events
