#include "battle/actors/hero.h"
#include "battle/battle.h"
#include "battle/boosters/booster_manager.h"
#include "battle/combat_log.h"
#include "engine/core/strings.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "foundation/content/definition_records.h"
#include "foundation/content/level_info.h"
#include "foundation/core/log.h"
#include "model/hero.h"
#include "model/hero_equip.h"
#include "model/level.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/quest.h"
#include "model/team.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/events/store_events.h"
#include "services/social/achievement.h"
#include "services/social/social_manager.h"

namespace game {

using namespace engine;

namespace {

template <class Describe>
std::string CommaList(const auto& items, Describe describe) {
  std::vector<std::string> texts;
  for (const auto& item : items) texts.push_back(ToText(describe(item)));
  return Join(texts, ",");
}

std::vector<int> ActiveBoosters() {
  std::vector<int> ids(Config::ActiveBoosters.begin(), Config::ActiveBoosters.end());
  std::erase_if(ids, [](int id) { return !GameManager::BoosterWithID(id); });
  return ids;
}

}  // namespace

int Battle::GetIfExists(const std::map<int, int>& counts, int key) { return counts.contains(key) ? counts.at(key) : 0; }

Battle::HeroStrings Battle::GetTrackHeroStrings() const {
  return {CommaList(heroes, [](const auto& hero) { return Format("ID{0}", hero->Identifier()); }),
          CommaList(heroes, [](const auto& hero) { return hero->Model->Hero()->Level; }),
          CommaList(heroes, [](const auto& hero) { return hero->DeathCount - hero->CurrentDeathCount; })};
}

std::string Battle::GetQuestTrackingString(bool trackCompleted) const {
  const auto level = GameManager::CurrentLevel();
  if (!level || level->Quests.size() < 3) return "";
  return CommaList(level->Quests, [&](const auto& quest) {
    if (quest->RewardClaimed && !questStart.empty()) return -1;
    return (trackCompleted ? quest->Completed() : quest->RewardClaimed) ? 1 : 0;
  });
}

std::string Battle::GetBoosterCountTrackingString() const {
  BoosterManager& boosters = *GameManager::BoosterManager();
  return CommaList(ActiveBoosters(), [&](int id) {
    return boosters.PlayerBoosterCount(id) + boosters.PlayerFreeBoosterForCurrentGameLevel(id);
  });
}

std::string Battle::GetBoosterUsedTrackingString() const {
  return CommaList(ActiveBoosters(), [this](int id) { return GetIfExists(usedBoosters, id); });
}

std::string Battle::GetBoosterIdTrackingString() const {
  return CommaList(ActiveBoosters(), [](int id) { return GameManager::BoosterWithID(id)->trackingName; });
}

void Battle::TrackBoosterUsed(int boosterId) {
  if (GameManager::BoosterWithID(boosterId)) ++usedBoosters[boosterId];
}

void Battle::LogBattleEvent(bool won) {
  TrackGameIssueForFlurry(won);
  AnalyticsEvents::LevelEnd(won, levelInfo->levelID, heroes);
  const HeroStrings team = GetTrackHeroStrings();
  GameManager::LogAnalyticsEvent("TowerPlayed", {{"Win", won ? "1" : "0"},
                                                 {"TowerIndex", ToText(levelInfo->levelID)},
                                                 {"DamageDone", ToText(CombatLog::Stats().damageDone)},
                                                 {"MovesDone", ToText(CombatLog::Stats().movesTaken)},
                                                 {"HeroIDs", team.heroList},
                                                 {"HeroLevels", team.heroLevels},
                                                 {"HeroDeaths", team.heroDeaths}});
}

void Battle::TrackGameIssueForFlurry(bool won) {
  const HeroStrings team = GetTrackHeroStrings();
  GameManager::LogAnalyticsEvent("UI_Screen_GameoverUI",
                                 {{"LevelID", ToText(levelInfo->levelID)},
                                  {"Win", won ? "true" : "false"},
                                  {"BoosterInfo", startBoosters + ";" + GetBoosterUsedTrackingString()},
                                  {"HeroIDs", team.heroList},
                                  {"HeroLevels", team.heroLevels},
                                  {"HeroDeaths", team.heroDeaths},
                                  {"QuestsInfo", GetQuestTrackingString(true)},
                                  {"Winstreak", ToText(GameManager::BoosterManager()->WinStreakLevel())},
                                  {"EnergyAfterMatch", GameManager::Player()->CurrentEnergy()},
                                  {"UserLevel", GameManager::Team()->Level}});
}

void Battle::TrackTowerCompleted() {
  GameManager::LogAnalyticsEvent("TowerCompleted", {{"TowerIndex", ToText(levelInfo->levelID)}});
}

void Battle::TrackMatchEvent() {
  Log::d("Track Match Event");
  GameManager::LogAnalyticsEvent("MatchEvent");
}

void Battle::TrackRevive(int price) {
  events::GemPurchaseEvent::Track("Revive", price);
  GameManager::LogAnalyticsEvent("Revive_Purchase",
                                 {{"LevelID", ToText(levelInfo->levelID)}, {"Price", ToText(price)}});
}

void Battle::TrackAchievements() {
  constexpr std::pair<int, const char*> Milestones[] = {
      {8, Achievement::EXPLORER}, {16, Achievement::DRAGON_MASTER}, {200, Achievement::EPIC_DRAGON_HUNTER}};
  SocialManager& social = *GameManager::Social();
  for (const auto& [level, achievement] : Milestones) {
    if (level == levelInfo->levelID) social.UpdateAchievement(achievement, Achievement::Complete);
  }
  social.UpdateAchievement(Achievement::MASTER_OF_ALL,
                           Achievement::MasterOfAllProgress(GameManager::PlayerManager()->LevelsCompleted()));
}

}  // namespace game
