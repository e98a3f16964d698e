/*
 * Turns what happens in the game into analytics records and achievement progress. Handlers
 * attached to the player manager and the store do most of this, and they reach their data through
 * the static accessors, so a player and a store must exist before listening begins. A session is
 * opened and closed around play; its record is shared through `currentSession` while it lasts.
 * Detailed records go out through `LogRecord`, plain events through `LogAnalyticsEvent`, which
 * swallows and logs the failures of the analytics service.
 */
#include <algorithm>

#include "flow/game_manager.h"
#include "foundation/core/log.h"
#include "model/island.h"
#include "model/player_manager.h"
#include "platform/build_info.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/events/progress_events.h"
#include "services/analytics/events/session_event.h"
#include "services/analytics/events/store_events.h"
#include "services/offers/zovoziviva.h"
#include "services/social/achievement.h"
#include "services/social/social_manager.h"
#include "store/products/booster_product.h"
#include "store/products/chest_product.h"
#include "store/products/gold_pack.h"
#include "store/store.h"

namespace game {

using engine::Format;
using engine::ToText;

namespace {

// Achievements count in percent.
constexpr double PerHeroLevel = 20;
// Two level-ups lead from 0 to 100.
constexpr double PerItemLevel = 50;
constexpr double PerChest = 20;
// Multiplied by the number of heroes owned, not added per event as the steps above are.
constexpr double PerOwnedHero = 10;

// Adds one step to the progress stored so far, for example 40 + 20 = 60 for a chest. An
// achievement that reads as complete is left alone, so later events do not push it further.
void Advance(const std::string& achievement, double step) {
  const double progress = GameManager::PlayerManager()->GetAchievementProgress(achievement);
  if (progress != Achievement::Complete) GameManager::Social()->UpdateAchievement(achievement, progress + step);
}

// 0 stands for a player with no last level.
int LastLevelID() {
  const auto last = GameManager::PlayerManager()->LastLevel();
  return last ? last->ID : 0;
}

std::string LastLevelText() { return ToText(LastLevelID()); }

/// Comes once the purchase is paid and handed out: the balances before it are worked back.
void TrackPurchase(const std::string& product, int diamondCost, int goldEarned = 0) {
  const model::Player& player = *GameManager::Player();
  events::ShopEvent record;
  record.Init();
  record.Product = product;
  // The gold of a pack is already in the balance here: 700 gold after a pack of 500 means 200
  // before. The result never drops below 0. Chests and boosters leave `goldEarned` at 0, so their
  // record holds the present gold.
  record.CoinsBeforePurchase = std::max(player.Gold - goldEarned, 0);
  // The price has already been taken, so it is added back: 30 diamonds left after paying 20 means
  // 50 before.
  record.GemsBeforePurchase = player.Diamonds + diamondCost;
  record.MaxTowerLevelCompleted = LastLevelID();
  events::LogRecord("ShopPurchases", record);
  GameManager::LogAnalyticsEvent("SoftCurrencyPurchases",
                                 {{"MaxTowerLevelCompleted", LastLevelText()}, {"Product", product}});
}

/// A pack is named like "booster_pack_small", and a single booster sold in a level like "booster_mega_gem_name".
std::string BoosterProductText(const std::string& name) {
  // "booster_pack_small" ends in "small" and becomes "BoosterPack 'small'". Names without an
  // underscore are taken whole as the ending.
  const std::size_t first = name.find('_');
  const std::size_t last = name.rfind('_');
  const std::string ending = last == std::string::npos ? name : name.substr(last + 1);
  // With a single underscore, or none, there is no middle part to cut out, so such a name is
  // treated as a pack even if it ends in "name".
  if (ending != "name" || first == last) return Format("BoosterPack '{0}'", ending);
  // For "booster_mega_gem_name" the underscores in question are at 7 and 16, so 8 characters from
  // position 8 are taken: "mega_gem".
  return Format("BoosterInGame '{0}'", name.substr(first + 1, last - first - 1));
}

}  // namespace

void GameManager::LogAnalyticsEvent(const std::string& id, const AnalyticsParameters& parameters) {
  if (id.empty()) return;
  // The framework refuses events until it has started; a refusal must not cut short the step that reported one.
  try {
    quenmark::analytics::AnalyticsManager::Instance().LogEvent(id, parameters);
  } catch (const std::exception& error) {
    Log::LogException("LogAnalyticsEvent", error);
  }
}

void GameManager::TrackQuestStatus(int island) {
  const model::PlayerManager& rules = *PlayerManager();
  const auto& islands = Player()->Islands;
  // Null entries in the player's list are skipped. An island that is not found, or has fewer than
  // three quests, reports its dragon as not defeated.
  const auto found =
      std::ranges::find_if(islands, [island](const auto& known) { return known && known->id == island; });
  // The third of an island's quests is its dragon's.
  const bool dragonDefeated =
      found != islands.end() && (*found)->quests.size() >= 3 && (*found)->quests[2] && (*found)->quests[2]->Completed();
  // The record counts islands from 1 but the player manager's queries count from 0, so island 3 is
  // asked for as 2.
  events::QuestStatusEvent record(island, rules.GetIslandStars(island - 1), rules.GetEnemiesKilledOnIsland(island - 1),
                                  dragonDefeated);
  record.Init();
  events::LogRecord("LogQuestStatusEvent", record);
}

void GameManager::CreateOfferServiceProfile() { OfferService()->CreateProfile(); }

void GameManager::ListenToPlayer() {
  ListenToStore();
  model::PlayerManager& rules = *PlayerManager();
  // Unlocking an island reports the one before it: when island 4 opens, the status of island 3 is
  // sent.
  rules.OnIslandUnlocked.Listen(this, [](model::Shared<model::Island> island) { TrackQuestStatus(island->id - 1); });
  rules.OnDiamondAmountChanged.Listen(this, [](model::Player&, int change) {
    // Only gains count, since spending arrives here as a negative change. The second test keeps
    // the achievement from being reported again with every later gain.
    if (change > 0 && !PlayerManager()->GetAchievement(Achievement::RAINING_GEMS)) {
      Social()->UpdateAchievement(Achievement::RAINING_GEMS, Achievement::Complete);
    }
  });
  rules.OnHeroLevelChanged.Listen(this, [] { Advance(Achievement::UPGRADE_CHIEF, PerHeroLevel); });
  rules.OnItemLevelChanged.Listen(this, [] { Advance(Achievement::ITEM_OBSESSED, PerItemLevel); });
  rules.OnChestOpening.Listen(this, [] { Advance(Achievement::CHEST_BREAKER, PerChest); });
  // Sets the progress from the current number of heroes, so 3 heroes give 30 however often the
  // event comes.
  rules.OnHeroListChanged.Listen(this, [](model::Player& player) {
    Social()->UpdateAchievement(Achievement::LORD_OF_HUNTERS, PerOwnedHero * player.Heroes.size());
  });
}

void GameManager::ListenToStore() {
  game::Store& store = *Store();
  store.OnGoldPackPurchase.Listen(this, [](game::Store&, const GoldPack& pack) {
    // The earned gold is passed along so that it can be subtracted from a balance that already
    // includes it.
    TrackPurchase(Format("GoldPack {0}", pack.EarnedGold), pack.DiamondCost, pack.EarnedGold);
  });
  store.OnChestPurchase.Listen(this, [](game::Store&, const ChestProduct& chest) {
    TrackPurchase(Format("Chest {0}", chest.Definition->identifier), chest.DiamondCost);
  });
  store.OnBoosterPurchase.Listen(this, [](game::Store&, const BoosterProduct& pack) {
    TrackPurchase(BoosterProductText(pack.Definition->name), pack.DiamondCost);
  });
}

// The record is brought up to date before its start is logged, and then stays reachable through
// `CurrentSession()` until the session closes.
void GameManager::OpenSession() {
  currentSession = model::Make<events::SessionEvent>();
  currentSession->Init();
  currentSession->UpdateAll();
  events::LogRecord("SessionEventStart", *currentSession);
}

void GameManager::CloseSession() {
  // Makes a second close harmless: without an open session nothing is logged.
  if (!currentSession) return;
  currentSession->UpdateAll();
  events::LogRecord("SessionEventEnd", *currentSession);
  // From here on `CurrentSession()` gives null, while the local reference keeps the record alive
  // for the counters read below.
  const auto session = std::exchange(currentSession, nullptr);
  const model::Analytics& totals = *Player()->Analytics;
  // Battles, purchases and the session count come from the player's own totals; the advertising
  // counters cover this session only.
  LogAnalyticsEvent("SessionEnded", {
                                        {"LevelsCompleted", ToText(totals.TotalBattlesWon)},
                                        {"IAPsMade", totals.TotalDollarAmountIAP},
                                        {"MaxTowerLevel", LastLevelText()},
                                        {"TestInstance", ToText(platform::IsDebugBuild())},
                                        {"InterstitialsWatched", ToText(session->InterstitialsWatchedInSession)},
                                        {"InterstitialsClicked", ToText(session->InterstitialsClickedInSession)},
                                        {"VideosWatched", ToText(session->VideosWatchedInSession)},
                                        {"VideosClicked", ToText(session->VideosClickedInSession)},
                                        {"SessionCount", ToText(totals.AppSessions)},
                                    });
  CreateOfferServiceProfile();
}

}  // namespace game
