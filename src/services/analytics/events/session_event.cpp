/*
 * Measures one play session by combining a snapshot of the player with changes counted as they
 * happen. Init zeroes the counters, copies the player's balances and then subscribes to the player
 * manager, whose events drive the handlers at the end. UpdateAll rereads lifetime totals and
 * chests, so it has to run shortly before the record is logged if these are to be current. Coins
 * and gems are not reread there, because the handlers keep them up to date.
 */
#include "services/analytics/events/session_event.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "foundation/core/utils.h"
#include "model/player_manager.h"
#include "services/analytics/analytics_events.h"

namespace game::events {
namespace {

// A gain of 50 raises `left` and `earned` by 50; a loss of 30 lowers `left` by 30 and raises
// `spent` by 30. `earned` therefore never falls when something is bought.
void Book(int delta, int& left, int& earned, int& spent) {
  left += delta;
  (delta > 0 ? earned : spent) += std::abs(delta);
}

int CountUpgradable(const auto& cards) {
  return static_cast<int>(std::ranges::count_if(cards, [](const auto& card) { return card->CanBeLeveledUp(); }));
}

}  // namespace

void SessionEvent::Init() {
  CommonEvent::Init();
  // Kept in UTC, unlike the record's local `Time`, so that a change of time zone does not alter
  // the session's length.
  SessionStartDate = engine::Clock::UtcNow();
  OpenType = GameManager::OpenByType();
  // These are counted up from here. Left at their initial -1, most would end up one too low.
  for (int* counter :
       {&CoinsSpent, &GemsSpent, &KeysEarnedInSession, &VideosWatchedInSession, &InterstitialsWatchedInSession,
        &VideosClickedInSession, &InterstitialsClickedInSession, &SessionLength, &UpgradesTriggered,
        &BattlesPlayedInSession, &BattlesWonInSession, &KeyChestOpens, &TimerChestOpens}) {
    *counter = 0;
  }

  const auto manager = GameManager::PlayerManager();
  // Without a manager there is nothing to copy or follow, and the values below stay as they were.
  if (!manager) return;
  const model::Player& player = *manager->Player();
  CoinsLeft = player.Gold;
  GemsLeft = player.Diamonds;
  TotalCoinsEarned = player.Analytics->TotalGoldEarned;
  TotalGemsEarned = player.Analytics->TotalDiamondsEarned;
  TotalKeysEarned = player.Analytics->TotalKeysEarned;
  AvailChests = static_cast<int>(player.TimeChests.size());
  GemsOpenChests = player.Analytics->TotalGemsSpentChestUnlock;
  Unclaimed_LogQuests = manager->GetNumClaimableIslandQuests();
  // Taken at the start of the session; UpdateAll does not refresh it.
  Energy = engine::Format("{0},{1}", player.CurrentEnergy(), player.MaxEnergyNew());
  // Comes after the balances are copied, since the handlers add their changes to them.
  Follow(*manager);
}

void SessionEvent::Follow(model::PlayerManager& manager) {
  // Drops earlier subscriptions first. Otherwise a second Init would count each change twice and
  // report hero upgrades twice.
  subscriptions.Reset();
  subscriptions += manager.OnGoldAmountChanged.Add(this, &SessionEvent::OnGoldChanged);
  subscriptions += manager.OnDiamondAmountChanged.Add(this, &SessionEvent::OnDiamondsChanged);
  subscriptions += manager.OnKeyAmountChanged.Add(this, &SessionEvent::OnKeysChanged);
  subscriptions += manager.OnBattlePlayed.Add(this, &SessionEvent::OnBattlePlayed);
  subscriptions += manager.OnHeroLevelChanged.Add(this, &SessionEvent::OnHeroUpgraded);
  subscriptions += manager.OnItemLevelChanged.Add(this, &SessionEvent::OnItemUpgraded);
}

void SessionEvent::UpdateAll() {
  // Set before the check for a manager, so the length is right even without a player. Fractions of
  // a second are cut off.
  SessionLength = static_cast<int>((engine::Clock::UtcNow() - SessionStartDate).TotalSeconds());
  const auto manager = GameManager::PlayerManager();
  if (!manager) return;
  const model::Analytics& lifetime = *manager->Player()->Analytics;
  TotalKeysEarned = lifetime.TotalKeysEarned;
  // Init does not set the battle totals, the progress or the chest timers, so they have no real
  // value before the first UpdateAll.
  TotalBattlesPlayed = lifetime.TotalBattlesPlayed;
  TotalBattlesWon = lifetime.TotalBattlesWon;
  GemsOpenChests = lifetime.TotalGemsSpentChestUnlock;
  PushSignIn = lifetime.EnabledPush;
  TotalProgress = manager->LastUnlockedIsland();
  // Without a last level the earlier value stays, which is -1 at first.
  if (const auto last = manager->LastLevel()) MaxTowerLevelAchieved = last->ID;
  AvailableUpgrades = CalcUpdatableHeroes();
  AvailChests = static_cast<int>(manager->Player()->TimeChests.size());
  ChestTimers = MakeChestTimers();
}

void SessionEvent::BindJson(engine::JsonFields& fields) {
  fields("CoinsLeft", CoinsLeft);
  fields("CoinsSpent", CoinsSpent);
  fields("TotalCoinsEarned", TotalCoinsEarned);
  fields("GemsLeft", GemsLeft);
  fields("GemsSpent", GemsSpent);
  fields("TotalGemsEarned", TotalGemsEarned);
  fields("KeysEarnedInSession", KeysEarnedInSession);
  fields("TotalKeysEarned", TotalKeysEarned);
  fields("TotalBattlesPlayed", TotalBattlesPlayed);
  fields("TotalBattlesWon", TotalBattlesWon);
  fields("TotalProgress", TotalProgress);
  fields("VideosWatchedInSession", VideosWatchedInSession);
  fields("InterstitialsWatchedInSession", InterstitialsWatchedInSession);
  fields("VideosClickedInSession", VideosClickedInSession);
  fields("InterstitialsClickedInSession", InterstitialsClickedInSession);
  fields("SessionLength", SessionLength);
  fields("UpgradesTriggered", UpgradesTriggered);
  fields("BattlesPlayedInSession", BattlesPlayedInSession);
  fields("BattlesWonInSession", BattlesWonInSession);
  fields("AvailableUpgrades", AvailableUpgrades);
  fields("MaxTowerLevelAchieved", MaxTowerLevelAchieved);
  fields("AvailChests", AvailChests);
  fields("GemsOpenChests", GemsOpenChests);
  fields("ChestTimers", ChestTimers);
  fields("KeyChestOpens", KeyChestOpens);
  fields("TimerChestOpens", TimerChestOpens);
  fields("PushSignIn", PushSignIn);
  fields("OpenType", OpenType);
  fields("Unclaimed_LogQuests", Unclaimed_LogQuests);
  fields("Energy", Energy);
  CommonEvent::BindJson(fields);
}

int SessionEvent::CalcUpdatableHeroes() {
  const auto player = GameManager::Player();
  // Heroes and items are added up: two heroes and three items ready for an upgrade give 5.
  return CountUpgradable(player->Heroes) + CountUpgradable(player->Items);
}

std::string SessionEvent::MakeChestTimers() {
  std::vector<std::int64_t> minutes;
  // Whole minutes, rounded down: 750 seconds give 12 and 30 seconds give 0, which differs from the
  // -1 of an empty slot.
  for (const auto& chest : GameManager::Player()->TimeChests) minutes.push_back(chest->SecondsTillOpening() / 60);
  // Fills up the empty slots. The check matters because `resize` would cut off entries if there
  // were more chests than slots.
  if (std::ssize(minutes) < Config::MaxNumberOfTimeChests) minutes.resize(Config::MaxNumberOfTimeChests, -1);
  return '[' + Utils::ToCommaSeparatedList(minutes) + ']';
}

void SessionEvent::OnGoldChanged(model::Player&, int delta) { Book(delta, CoinsLeft, TotalCoinsEarned, CoinsSpent); }

void SessionEvent::OnDiamondsChanged(model::Player&, int delta) { Book(delta, GemsLeft, TotalGemsEarned, GemsSpent); }

void SessionEvent::OnBattlePlayed(model::Player&, bool won) {
  ++BattlesPlayedInSession;
  if (won) ++BattlesWonInSession;
}

void SessionEvent::OnHeroUpgraded(model::Player&, model::Shared<model::Hero> hero) {
  ++UpgradesTriggered;
  // A hero upgrade is also reported as an event of its own, while an item upgrade is just counted.
  AnalyticsEvents::HeroUpgraded(hero->HeroIdentifier, hero->Level);
}

}  // namespace game::events
