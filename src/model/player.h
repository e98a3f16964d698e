#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/saved_collections.h"
#include "foundation/core/dictionaries.h"
#include "model/acm.h"
#include "model/analytics.h"
#include "model/daily_event.h"
#include "model/daily_login.h"
#include "model/free_pouch.h"
#include "model/island.h"
#include "model/key_chest.h"
#include "model/level.h"
#include "model/mining.h"
#include "model/monster.h"
#include "model/spin_wheel.h"
#include "model/store_offer.h"
#include "model/team.h"
#include "model/time_chest.h"
#include "model/time_stamp.h"
#include "model/tutorial_progress.h"

namespace game::model {

using ProgressDict = SerializableDictionary<int, Shared<Level>>;
using AchievementDict = SerializableDictionary<std::string, Shared<Acm>>;

/// All that is saved of a player. The rules that change it are `PlayerManager`'s; a screen that sets a member itself
/// calls `PlayerManager::Save` afterwards.
class Player : public IDeserializable, public std::enable_shared_from_this<Player> {
 public:
  enum class BoolFlags { None = 0, AskedForNotifications = 1 };
  enum class GdprConsentStatus { NotAsked, Accepted, Refused };
  static constexpr int CurrentVersion = 15;

  /// A blank record, for a file to fill.
  Player() = default;
  /// A new player, who takes most defaults from the migrations.
  static Shared<Player> Create(Model& model, int identifier);

  // Energy
  int CurrentEnergy() const;
  int MaxEnergyNew() const { return CalculateMaxEnergy(); }
  int CalculateMaxEnergy() const;

  // Age and consent; an underage player has given none
  bool IsUnderage() const;
  bool GdprConsentAdsGiven() const { return IsGiven(GdprConsentAds); }
  bool GdprConsentOffersGiven() const { return IsGiven(GdprConsentOffers); }
  bool GdprConsentOutsideAdsGiven() const { return IsGiven(GdprConsentOutsideAds); }

  // Cards; null when not owned
  Shared<Hero> OwnedHeroWithIdentifier(int heroIdentifier) const;
  Shared<Item> OwnedItemWithIdentifier(int itemIdentifier) const;

  // Lists of cards. Each gives the same cards until `SetDirty`; the `Get` forms make new ones.
  /// Owned, but not in the team.
  std::vector<Shared<Hero>> UnusedHeroes() const;
  /// All owned items, the equipped ones too.
  std::vector<Shared<Item>> UnusedItems() const;
  std::vector<Shared<Hero>> NotOwnedHeroes() const;
  std::vector<Shared<Item>> NotOwnedItems() const;
  std::vector<Shared<Hero>> GetNotOwnedHeroes() const;
  std::vector<Shared<Item>> GetNotOwnedItems() const;
  /// Drops those lists and the energy maximum.
  void SetDirty() { derived = {}; }

  // Dragons
  const std::vector<Shared<Monster>>& DefeatedMonsters() const { return Monsters; }
  /// Up to three to hunt next.
  std::vector<Shared<Monster>> NextMonsters();
  void CreateNextMonsters();
  void SetMonsterDefeated(Shared<Monster> monster, engine::DateTime date, int level);
  /// The island after the highest level won, whether it is unlocked or not.
  int GetLastIsland() const;

  // Loading
  /// Binds, completes and migrates a decoded record. Throws when it cannot be played.
  void PostDeserialize(Model& model) override;
  void RunAllMigrations(Model& model);
  /// Lets the missing energy come back from now on.
  void PostDeserializeNew();

  // Identity
  int Version = 0;
  int Identifier = 0;
  int Starts = 0;
  std::string Name;
  std::string UUID;
  /// The time of the last save, by the device's clock. It decides between two copies.
  engine::DateTime LastUpdated;
  bool WasSignedIn = false;
  float Scale = 0.7f;
  BoolFlags Booleans = BoolFlags::None;
  Shared<model::Analytics> Analytics;
  AchievementDict Achievements;

  // Age and consent
  engine::DateTime Birthdate;
  /// In days.
  int LegalAge = 0;
  GdprConsentStatus GdprConsentAds = GdprConsentStatus::NotAsked;
  GdprConsentStatus GdprConsentOffers = GdprConsentStatus::NotAsked;
  GdprConsentStatus GdprConsentOutsideAds = GdprConsentStatus::NotAsked;

  // Tutorials
  int TutsPlayed = 0;
  int TutsQuest = 0;
  Shared<model::TutorialProgress> TutorialProgress;

  // Possessions, in the order in which they came
  int Gold = 0;
  int Diamonds = 0;
  engine::List<Shared<Item>> Items;
  engine::List<Shared<Hero>> Heroes;
  Shared<model::Team> Team;
  /// The stock, by identifier.
  engine::OrderedMap<int, int> Boosters;
  Shared<model::KeyChest> KeyChest;
  engine::List<Shared<TimeChest>> TimeChests;
  int ExtraHearts = 0;

  // Progress
  ProgressDict Progress;
  /// The highest unlocked one, from 1.
  int Island = 0;
  /// Island n is at n - 1.
  engine::List<Shared<model::Island>> Islands;
  /// The highest island whose quests the player has looked at.
  int Dragons = 0;
  engine::List<Shared<Monster>> Monsters;
  /// By island; none until the first mining starts.
  std::optional<engine::OrderedMap<int, Shared<Mining>>> CurrentMinings;
  /// The factor on every enemy's attack, which follows how the last battles went.
  float DamageModifier = 0;
  int WinStreakLevel = 0;
  engine::DateTime WinStreakStartTime;
  engine::DateTime WinStreakExpireTime;

  // Energy
  /// One for each missing point; the first comes back next.
  engine::Queue<Shared<TimeStamp>> MissingEnergyStamp;
  int ExtraMaxEnergy = 0;
  engine::DateTime InfiniteEnergyDone;

  // Daily features
  Shared<model::DailyEvent> DailyEvent;
  Shared<model::SpinWheel> SpinWheel;
  Shared<model::DailyLogin> DailyLogin;
  Shared<model::FreePouch> FreePouch;

  // The three daily card packs
  std::vector<int> BoughtCardPacks;
  /// Heroes; -1 is free gold and 0 nothing.
  std::vector<int> DailyCardIDs;
  engine::DateTime DailyCardsExpireTime;
  bool DailyCardsViewed = false;
  /// How often the packs were renewed.
  int RandomFreeGold = 0;

  // Local notifications
  int NotificationId = 0;
  engine::List<int> Notifications;
  bool NotificationsEnabled = false;

  // Offers. Here a date that is not set is the zero date.
  /// By store product.
  engine::OrderedMap<std::string, Shared<StoreOffer>> Offers;

  // Free packs for watching an advertisement
  engine::DateTime freeDiamondRvGotTime;
  int usesForFreeDiamond = 0;
  engine::DateTime freeGoldRvGotTime;
  int usesForFreeGold = 0;

  // Offer popups
  int numberOfUnlockedHunters = 0;
  bool isNewPlayerToNewOffers = false;

  // The starter pack
  engine::DateTime timeForStarterPack;
  bool starterPackTimeGoing = false;
  int timesShowedStarterPackPopup = 0;
  bool canShowStarterPack = false;
  bool starterPackShowed = false;
  bool starterPackPurchased = false;

  // The first hero's pack
  engine::DateTime timeForFirstHunterPack;
  bool firstHunterPackTimeGoing = false;
  int timesShowedFirstHunterPackPopup = 0;
  bool canShowFirstHunterPack = false;
  int idOfHunterToShowOffer = 0;
  bool firstHunterPackShowed = false;

  // The last try after a lost level
  engine::DateTime timeForLastTryPopup;
  engine::DateTime cooldownForNextLastTryPopup;
  bool lastTryTimeEnded = false;
  int timesShowedLastTryPopup = 0;
  int levelFailedToShowOffer = 0;
  bool canUseLastTryRevive = false;

  // The offer at the opening of the game
  engine::DateTime timeForOpenAppPopup;
  engine::DateTime cooldownForNextOpenAppPopup;
  bool openAppTimeGoing = false;
  bool openAppPopupFirstTrigger = false;

  // Kept for old files
  int Tuts2Played = 0;
  int Tuts3Played = 0;
  Shared<StoreOffer> Offer;
  bool PushEnabled = false;
  int MaxEnergy = 0;
  int InfiniteEnergyStart = 0;

  // Not saved; -1 is none
  int LastNewLevelWonInSession = -1;
  int LastRewardedLevelInSession = -1;
  int LastKeyEarnedInSession = -1;
  int LastLevelPlayedInSession = -1;
  int LastQuestLevelEarned = -1;
  std::vector<Shared<Quest>> LastQuestsCompleted;
  /// A tutorial overlay is showing.
  bool IsInTutorial = false;
  bool IsInSpinWheel = false;
  /// Saves may go to the cloud.
  bool MaySync = false;
  bool EnteredAge = false;

 private:
  struct Derived {
    std::optional<std::vector<Shared<Hero>>> unusedHeroes;
    std::optional<std::vector<Shared<Item>>> unusedItems;
    std::optional<std::vector<Shared<Hero>>> notOwnedHeroes;
    std::optional<std::vector<Shared<Item>>> notOwnedItems;
    int maxEnergy = 0;
  };

  bool IsGiven(GdprConsentStatus consent) const { return !IsUnderage() && consent == GdprConsentStatus::Accepted; }
  void AddMissingParts();
  void ResetSession();

  mutable Derived derived;
  std::vector<Shared<Monster>> nextMonsters;
};

ENGINE_FLAGS(Player::BoolFlags)
ENGINE_ENUM(Player::GdprConsentStatus, NotAsked, Accepted, Refused)

}  // namespace game::model
