#pragma once

#include "engine/core/event.h"
#include "model/fwd.h"
#include "services/analytics/events/common_event.h"

namespace game::events {

/// One session, from a resume to the next pause. It follows the player from `Init` until it is destroyed; -1 is a value
/// not known yet.
class SessionEvent : public CommonEvent, public engine::Tracked {
 public:
  void Init() override;
  /// Refreshes what is read from the player instead of counted.
  void UpdateAll();
  /// Without the start date, which the length stands for.
  void BindJson(engine::JsonFields& fields);

  /// The heroes and items that have the cards for their next level.
  static int CalcUpdatableHeroes();
  /// The minutes left in each chest slot: "[12,-1,-1,-1]".
  static std::string MakeChestTimers();

  // Counting
  void UpdateInterstitialWatched() { ++InterstitialsWatchedInSession; }
  void UpdateVideoWatched() { ++VideosWatchedInSession; }
  void OpenedKeychest() { ++KeyChestOpens; }
  void OpenedTimechest() { ++TimerChestOpens; }

  engine::DateTime SessionStartDate;
  int CoinsLeft = -1;
  int CoinsSpent = -1;
  int TotalCoinsEarned = -1;
  int GemsLeft = -1;
  int GemsSpent = -1;
  int TotalGemsEarned = -1;
  int KeysEarnedInSession = -1;
  int TotalKeysEarned = -1;
  int TotalBattlesPlayed = -1;
  int TotalBattlesWon = -1;
  /// The last unlocked island.
  int TotalProgress = -1;
  int VideosWatchedInSession = -1;
  int InterstitialsWatchedInSession = -1;
  int VideosClickedInSession = -1;
  int InterstitialsClickedInSession = -1;
  /// In seconds.
  int SessionLength = 0;
  int UpgradesTriggered = -1;
  int BattlesPlayedInSession = -1;
  int BattlesWonInSession = -1;
  int AvailableUpgrades = -1;
  int MaxTowerLevelAchieved = -1;
  int AvailChests = -1;
  int GemsOpenChests = -1;
  std::string ChestTimers;
  int KeyChestOpens = 0;
  int TimerChestOpens = 0;
  int PushSignIn = -1;
  std::string OpenType = "App";
  int Unclaimed_LogQuests = -1;
  /// "7,10" for seven points of ten.
  std::string Energy;

 private:
  void Follow(model::PlayerManager& manager);
  void OnGoldChanged(model::Player&, int delta);
  void OnDiamondsChanged(model::Player&, int delta);
  void OnKeysChanged() { ++KeysEarnedInSession; }
  void OnBattlePlayed(model::Player&, bool won);
  void OnHeroUpgraded(model::Player&, model::Shared<model::Hero> hero);
  void OnItemUpgraded() { ++UpgradesTriggered; }

  engine::Subscriptions subscriptions;
};

}  // namespace game::events
