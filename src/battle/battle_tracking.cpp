/*
 * Turns the state of a battle into analytics records and achievement updates. Small helpers write
 * heroes, quests and boosters as comma-separated lists, in which a place stands for the same hero,
 * quest or booster across related lists. Figures stored by CreateBattle, such as questStart,
 * startBoosters and winStreakAtStart, are set against the state at the time of the report, and
 * TrackBoosterUsed counts uses in between. The reports read the heroes, the level and the combat
 * log as they stand, so they must be sent before those are cleared.
 */
#include <ranges>

#include "battle/actors/hero.h"
#include "battle/battle.h"
#include "battle/boosters/booster_manager.h"
#include "battle/combat_log.h"
#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "foundation/content/definition_records.h"
#include "foundation/content/level_info.h"
#include "foundation/core/log.h"
#include "model/chest_open_result.h"
#include "model/hero.h"
#include "model/hero_equip.h"
#include "model/level.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/quest.h"
#include "model/team.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/events/match_event.h"
#include "services/analytics/events/store_events.h"
#include "services/social/achievement.h"
#include "services/social/social_manager.h"

namespace game {

using namespace engine;

namespace {

// Describe may return a number or a string, as ToText turns either into text. Items keep their
// order, and an empty list gives an empty string.
template <class Describe>
std::string CommaList(const auto& items, Describe describe) {
  std::vector<std::string> texts;
  for (const auto& item : items) texts.push_back(ToText(describe(item)));
  return Join(texts, ",");
}

/// 4 gold, 3 silver, 2 wood, 1 pouch, 0 none or another kind. A family holds the thousand identifiers from its first.
int ChestQuality(const ChestDefinition* chest) {
  if (!chest) return 0;
  for (const auto [first, quality] : {std::pair(Config::FirstGoldChestID, 4),
                                      {Config::FirstSilverChestID, 3},
                                      {Config::FirstWoodChestID, 2},
                                      {Config::FirstPouchChestID, 1}}) {
    // The upper bound is excluded: first + 999 still belongs to the family, first + 1000 does not.
    if (chest->identifier >= first && chest->identifier < first + 1000) return quality;
  }
  return 0;
}

// The configured order is kept and identifiers without a definition are dropped. The lists of
// names, counts and uses are all built from this one, so their entries line up, and
// GetBoosterIdTrackingString can read a definition without checking for null.
std::vector<int> ActiveBoosters() {
  std::vector<int> ids(Config::ActiveBoosters.begin(), Config::ActiveBoosters.end());
  std::erase_if(ids, [](int id) { return !GameManager::BoosterWithID(id); });
  return ids;
}

}  // namespace

// Reads without adding the key, which operator[] would do and a const map does not allow.
int Battle::GetIfExists(const std::map<int, int>& counts, int key) { return counts.contains(key) ? counts.at(key) : 0; }

// The three lists follow the order of heroes, so the second entry of each belongs to the same
// hero. Deaths are reported as DeathCount less CurrentDeathCount, not as the plain total.
Battle::HeroStrings Battle::GetTrackHeroStrings() const {
  return {CommaList(heroes, [](const auto& hero) { return Format("ID{0}", hero->Identifier()); }),
          CommaList(heroes, [](const auto& hero) { return hero->Model->Hero()->Level; }),
          CommaList(heroes, [](const auto& hero) { return hero->DeathCount - hero->CurrentDeathCount; })};
}

// Covers the first three quests, and gives an empty string if there is no level or it has fewer.
// At the start, with questStart still empty, a claimed quest is 1 and others are 0, such as
// "1,0,0". Afterwards a claimed one is -1, which sets it apart from a quest completed but not yet
// claimed: if the second is then completed, the string is "-1,1,0".
std::string Battle::GetQuestTrackingString(bool trackCompleted) const {
  const auto level = GameManager::CurrentLevel();
  constexpr int Tracked = 3;
  if (!level || level->Quests.size() < Tracked) return "";
  return CommaList(level->Quests | std::views::take(Tracked), [&](const auto& quest) {
    if (quest->RewardClaimed && !questStart.empty()) return -1;
    return (trackCompleted ? quest->Completed() : quest->RewardClaimed) ? 1 : 0;
  });
}

// Adds the boosters the player owns to the free ones for this level: 2 owned and 1 free are
// reported as 3. CreateBattle stores the result as startBoosters.
std::string Battle::GetBoosterCountTrackingString() const {
  BoosterManager& boosters = *GameManager::BoosterManager();
  return CommaList(ActiveBoosters(), [&](int id) {
    return boosters.PlayerBoosterCount(id) + boosters.PlayerFreeBoosterForCurrentGameLevel(id);
  });
}

// A booster that was not used still gets its 0, so the list stays as long as those of names and
// counts.
std::string Battle::GetBoosterUsedTrackingString() const {
  return CommaList(ActiveBoosters(), [this](int id) { return GetIfExists(usedBoosters, id); });
}

std::string Battle::GetBoosterIdTrackingString() const {
  return CommaList(ActiveBoosters(), [](int id) { return GameManager::BoosterWithID(id)->trackingName; });
}

// Called through the subscription made in CreateBattle. Identifiers without a definition are
// ignored; a first use starts from the 0 that the map inserts.
void Battle::TrackBoosterUsed(int boosterId) {
  if (GameManager::BoosterWithID(boosterId)) ++usedBoosters[boosterId];
}

// One call sends three reports of the same result: the game-over record, the level end and the
// tower record.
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
  // BoosterInfo joins two lists with a semicolon, counts at the start and then uses: "2,0;1,0"
  // means that one of the first booster's two was used. The win streak here is the current one,
  // unlike the one from the start that the match event carries.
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

// Either pointer may be null: no chest won gives quality 0, and no opened chest passes an empty
// optional to AddRewards. The event is filled between Init and Ready, and is logged after both.
void Battle::TrackMatchEvent(bool won, const ChestDefinition* wonChest, const model::ChestOpenResult* opened) {
  Log::d("Track Match Event");
  const CombatLog::Statistics& stats = CombatLog::Stats();
  const model::Player& player = *GameManager::Player();
  events::MatchEvent match;
  match.Init();
  std::vector<model::Shared<model::HeroEquip>> team;
  for (const auto& hero : heroes) team.push_back(hero->Model);
  match.AddHeroes(team);
  // Bounded by both the stated number of waves and the entries present, because the index below is
  // not checked.
  for (int wave = 0; wave < std::min<int>(levelInfo->num_waves, std::ssize(levelInfo->waves)); ++wave) {
    match.AddMonsters(levelInfo->waves[wave].enemies);
  }
  match.LevelIndex = levelInfo->levelID;
  match.MovesTaken = stats.movesTaken;
  match.Win = won;
  match.EffHealing = stats.healingDone;
  match.OverHealing = stats.overhealingDone;
  // The cast drops the fraction, so 59.9 seconds are reported as 59.
  match.TimePlayedInLevel = static_cast<int>((Clock::UtcNow() - startedAt).TotalSeconds());
  // A battle that ended before the first move reports 0 instead of dividing by zero; 45 gems in 10
  // moves give 4.5.
  match.AvgGemsMatchedPerSwipe =
      stats.movesTaken > 0 ? static_cast<float>(stats.gemsDestroyed) / static_cast<float>(stats.movesTaken) : 0;
  // Held at 0 in case the player has more chests than the configured number of slots.
  match.EmptyChestSlots = std::max(Config::MaxNumberOfTimeChests - static_cast<int>(player.TimeChests.size()), 0);
  match.ChestQual = ChestQuality(wonChest);
  match.QuestsStart = questStart;
  match.QuestsComp = GetQuestTrackingString(true);
  match.EnergyBefore = player.CurrentEnergy() - model::PlayerManager::EnergyRequired(*levelInfo);
  match.AddRewards(opened ? std::optional(*opened) : std::nullopt);
  match.BoughtRevive = failCount;
  match.WinstreakBeforeMatch = winStreakAtStart;
  match.BoosterIds = GetBoosterIdTrackingString();
  match.BoosterCount = startBoosters;
  match.BoostersUsed = GetBoosterUsedTrackingString();
  match.Ready();
  events::LogRecord("MatchEvent", match);
}

void Battle::TrackRevive(int price) {
  events::GemPurchaseEvent::Track("Revive", price);
  GameManager::LogAnalyticsEvent("Revive_Purchase",
                                 {{"LevelID", ToText(levelInfo->levelID)}, {"Price", ToText(price)}});
}

// Does nothing during the tutorial. Otherwise it compares the milestones with the level just
// played, not with the player's progress, so level 16 reports its own achievement and not the one
// for level 8. The last achievement is different: its progress is worked out afresh from the
// completed levels at each call.
void Battle::TrackAchievements() {
  if (GameManager::PlayerManager()->IsInTutorial()) return;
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
