#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "foundation/core/range.h"
#include "model/chest_open_result.h"
#include "model/player.h"
#include "model/reward.h"

namespace game {
class CardPack;
class ChestProduct;
}  // namespace game

namespace game::model {

/// Every rule that changes the player. Unless it says otherwise, a rule saves the whole record and then raises its
/// events. The caller checks that a price can be paid.
class PlayerManager : public engine::Tracked {
 public:
  using CardPick = model::CardPick;
  using ChestOpenResult = model::ChestOpenResult;
  /// How a local notification looks and sounds.
  enum class Profile { Default, ChestUnlocked, BackToBattle, SpinwheelReady };
  /// The number on a tab's badge: of the new cards when there are any, else of those that can rise a level.
  struct NewCards {
    int count = 0;
    bool hasNew = false;
  };
  /// For a deal on every product of its kind.
  static constexpr int AllSlots = -1;

  explicit PlayerManager(Shared<model::Player> player);

  Shared<model::Player> Player() const { return player; }
  /// Listeners stay.
  void SetPlayer(Shared<model::Player> value);
  void Save();
  /// While one lives, the rules' saves wait, and it saves once as it ends: what they changed reaches the disk
  /// together, or not at all. Their events are raised as ever.
  class SaveTogether {
   public:
    explicit SaveTogether(PlayerManager& manager);
    ~SaveTogether();
    SaveTogether(const SaveTogether&) = delete;
    SaveTogether& operator=(const SaveTogether&) = delete;

   private:
    PlayerManager& manager;
  };

  // Currencies; an amount below 1 is ignored
  void AddGold(int goldAmount);
  void SubtractGold(int goldAmount);
  void AddDiamonds(int diamondAmount);
  void SubtractDiamonds(int diamondAmount);

  // Cards; adding raises first and saves last
  Shared<Hero> AddHeroCard(Shared<const HeroDefinition> definition, int amount);
  Shared<Item> AddItemCard(Shared<const ItemDefinition> definition, int amount);
  /// `completed` runs when the level-up popup closes; called from the upgrade popup, there is none.
  void LevelUpHero(Shared<Hero> hero, bool fromUpgradePopup, engine::Callback<> completed = {});
  void LevelUpItem(Shared<Item> item);
  // Without popup and level event
  void LevelUpHeroNow(Shared<Hero> hero);
  void LevelUpItemNow(Shared<Item> item);
  /// The sacrifice stays owned, as a single card of level 1.
  void FuseItem(Shared<Item> item, Shared<Item> sacrifice);
  static int TotalCardsOfItem(const Item& item);
  static int CardsTransferingFuse(int cards);

  // What is owned
  bool HasHero(int identifier) const { return HeroWithID(identifier) != nullptr; }
  Shared<Hero> HeroWithID(int identifier) const;
  bool HasHeroOfColor(StoneColor color) const;
  bool OwningItem(const Shared<Item>& item) const;
  NewCards GetNewHeroCount(bool excludeTeam) const;
  NewCards GetNewItemCount() const;

  // The team
  /// At most one level a call: what is left over may already reach the next one.
  void GiveTeamExperience(int experience);
  /// Gives the experience, then calls again for each level that what is left reaches, each with its rewards and
  /// events in turn; the levels reach the disk in one save.
  void GiveTeamExperienceLevelByLevel(int experience);
  void EquipItemOnHeroEquip(Shared<Item> item, Shared<HeroEquip> slot);
  void UnequipItem(Shared<Item> item);
  static bool CanUseHeroOnHeroEquip(const Shared<Hero>& hero, const Shared<HeroEquip>& slot);
  void UseHeroOnHeroEquip(Shared<Hero> hero, Shared<HeroEquip> slot, bool dontUnequipItem);
  /// -1 for none.
  int IndexInTeamOfMemberHeroWithColor(StoneColor color) const;
  float AverageHeroLevel() const;

  // Levels; the last one is the highest won outside the tutorial, and -1 or null before the first
  static int LastLevelID(const model::Player* record);
  static Shared<Level> LastLevel(const model::Player* record);
  Shared<Level> LastLevel() const { return LastLevel(player.get()); }
  Shared<Level> GetProgressLevel(int id) const;
  Shared<Level> GetLevelOrNew(const LevelInfo& levelInfo, bool save);
  bool IsLevelCompleted(int id) const;
  bool IsLevelRewardClaimed(int id) const;
  bool IsLevelUnlocked(int id) const;
  bool IsBossLevelUnlocked(int islandId) const;
  bool CheckLevelsComplete(int startId, int endId) const;
  int LevelsCompleted() const;
  bool IsInTutorial() const;
  static bool IsInTutorialCharacter(int levelID);

  // Islands and stars; an index counts from 0
  int LastUnlockedIsland() const;
  bool IsIslandUnlocked(int island) const { return player->Island >= island; }
  Shared<Island> GetIslandOrNew(const LevelInfo& levelInfo);
  Shared<Island> GetIslandOrNew(int islandIndex);
  int GetCollectedStars() const;
  int GetIslandStars(int islandIndex) const;
  int GetIslandCollectedStars(int islandIndex) const;
  /// For the gate to the next island; 0 or less once there are enough.
  int StarsNeeded() const;
  bool CanUnlockIsland() const;
  /// The caller saves.
  void UnlockNextIsland(int diamonds);
  int GetNumClaimableIslandQuests() const;

  // Keys
  void AddKeyChest();
  void AddKeys(int keyAmount);
  std::optional<ChestOpenResult> OpenKeyChest();

  // Battles
  /// Draws the gold that one enemy drops, and adds nothing.
  static int AddEnemyDefeatReward(const LevelInfo& levelInfo, int wave);
  /// Does not save.
  void RegisterEnemyKill(int island);
  /// -1 outside the islands counted so far.
  int GetEnemiesKilledOnIsland(int islandIndex) const;
  void BattlePlayed(bool won, int lostHearts);
  /// Null unless the level's boss is a dragon still to be hunted.
  Shared<Monster> AwardDragonKill(const LevelInfo& levelInfo);
  void DefeatedMonsterOnDate(Shared<Monster> monster, engine::DateTime date, int level);

  // Achievements
  Shared<Acm> GetAchievement(const std::string& id) const;
  double GetAchievementProgress(const std::string& id) const;

  // Energy
  static int EnergyRequired(const LevelInfo& levelInfo);
  bool CanStartLevel(const LevelInfo& levelInfo);
  /// Charges the level, even to a player who cannot afford it.
  void StartLevel(const LevelInfo& levelInfo);
  void StopLevel();
  /// Raises no event.
  void SubtractEnergy(int amount);
  /// In seconds, and 0 when none is missing. Points come back only through this call.
  int GetTimeTillNextEnergy();
  Shared<TimeStamp> GetTimeStampOfLast();
  void RefundAllEnergy();
  /// The points that were spent last come back first, in `seconds`.
  void AddEnergyDelayed(int amount, int seconds);
  /// Unless `skipDone`, points that are due anyway come on top.
  void AddEnergy(int amount, bool skipDone);
  void StartInfiniteEnergy(int seconds);
  void ResetInfiniteEnergy();
  int InfiniteEnergySecondsLeft();
  bool HasInfiniteEnergy() { return InfiniteEnergySecondsLeft() > 0; }

  // Local notifications; nothing happens while they are off
  static bool NotificationsInitialized();
  static std::string ProfileToString(Profile profile);
  void ScheduleNotification(const std::string& title, const std::string& desc, int triggerInSeconds, Profile profile,
                            const std::string& type = {});
  static void PostNotification(const std::string& title, const std::string& desc, Profile profile);
  static void CancelNotifications(std::span<const int> ids);
  void CancelAllNotifications() const { CancelNotifications(player->Notifications); }
  static void SetBadgeNumber(int number);

  // Chests. All is granted before the popup shows it; a null chest gives nothing.
  std::optional<ChestOpenResult> OpenChestNow(Shared<const ChestDefinition> chest, float goldMultiplier = 1,
                                              IntRange bonusGold = {}, IntRange bonusCommonCards = {});
  std::optional<ChestOpenResult> OpenChest(Shared<const ChestDefinition> chest, engine::Callback<> dismiss = {},
                                           bool onlyCards = false, float goldMultiplier = 1,
                                           bool callFromWinScreen = false);
  std::optional<ChestOpenResult> OpenStoreChest(const ChestProduct& product);
  /// Shows a roll of `OpenChestNow` as `OpenChest` would have shown its own; nothing more is granted.
  void PresentOpenedChest(Shared<const ChestDefinition> chest, const ChestOpenResult& result,
                          engine::Callback<> dismiss = {}, bool onlyCards = false, bool callFromWinScreen = false);
  static bool PickContainedInList(std::span<const CardPick> list, const CardPick& pick);
  static Shared<const ChestDefinition> MakeChestDefinition(Shared<const ChestDefinition> chest) { return chest; }

  // Offers, which the caller saves, and deals, which last for the run at most; durations are in seconds
  void GiveSpecialOffer(std::int64_t duration, StoreOfferReason reason, float rewardFactor);
  void GiveSpecialOfferEnergyPack(std::int64_t duration, StoreOfferReason reason, float rewardFactor);
  void GiveGoldDeal(std::int64_t duration, StoreOfferReason reason, float rewardFactor, float priceFactor, int index);
  void GiveChestDeal(std::int64_t duration, StoreOfferReason reason, float rewardFactor, float priceFactor, int index);
  void GiveBoosterDeal(std::int64_t duration, StoreOfferReason reason, float rewardFactor, float priceFactor,
                       int index);
  void GiveGemDeal(int inAppIndex, std::int64_t duration, StoreOfferReason reason, float rewardFactor);

  // The daily card packs
  void ResetCardPacks();
  void DidBuyCardPack(const CardPack& pack);
  void DidBuyCard(const CardPack& pack);
  bool CardPacksExpired(engine::DateTime date) const;

  // The daily event, the daily login and the spin wheel
  void ReceivedDailyGameEvent(Shared<GameEvent> event);
  void CompletedDailyGameEvent();
  void GiveReward(Shared<DailyLogin::Reward> gift, engine::Callback<> dismiss = {});
  void GiveReward(Reward& reward);
  void DoubleReward(const Reward& reward);

  // Boosters
  void AddBooster(Shared<const BoosterDefinition> booster, int amount);
  /// Adds one for each entry.
  void OfferBooster(const std::vector<int>& boosterIds);
  void ConsumeBoosters(const std::vector<int>& boosterIds);
  void ResetBoosters();
  int PlayerBoosterCount(int boosterId) const;

  // The win streak
  int WinStreakLevel() const { return player->WinStreakLevel; }
  void LevelUpWinStreak();
  void ResetWinStreak();
  void DebugSetWinStreakLevel(int level);
  void DebugWinStreakExpiration();

  // Events; a number is the signed change
  engine::Event<model::Player&> OnHeroListChanged;
  engine::Event<model::Player&> OnItemListChanged;
  engine::Event<model::Player&> OnTeamMembersChanged;
  engine::Event<model::Player&> OnMonsterListChanged;
  engine::Event<model::Player&> OnKeyChestChanged;
  engine::Event<model::Player&> OnEnergyChanged;
  engine::Event<model::Player&, int> OnTeamExperienceChanged;
  engine::Event<model::Player&, int> OnGoldAmountChanged;
  engine::Event<model::Player&, int> OnDiamondAmountChanged;
  engine::Event<model::Player&, int> OnKeyAmountChanged;
  engine::Event<model::Player&, int> OnCardsAmountChanged;
  /// With whether it was won.
  engine::Event<model::Player&, bool> OnBattlePlayed;
  engine::Event<model::Player&, Shared<const ChestDefinition>> OnChestOpening;
  engine::Event<model::Player&, Shared<const ChestDefinition>> OnChestOpeningDone;
  engine::Event<model::Player&, Shared<GameEvent>> OnGameEventReceived;
  engine::Event<model::Player&, Shared<GameEvent>> OnGameEventCompleted;
  engine::Event<model::Player&, Shared<DailyLogin::Reward>> OnDailyLoginRewarded;
  engine::Event<model::Player&> OnCardPacksReset;
  engine::Event<model::Player&, Shared<Hero>> OnHeroLevelChanged;
  engine::Event<model::Player&, Shared<Item>> OnItemLevelChanged;
  engine::Event<Shared<Hero>> OnHeroCollectedCardsChanged;
  engine::Event<Shared<Item>> OnItemCollectedCardsChanged;
  engine::Event<Shared<Island>> OnIslandUnlocked;
  engine::Event<> OnWinStreakStarted;
  engine::Event<> OnWinStreakStopped;
  /// With the booster's identifier.
  engine::Event<int> OnConsumeBooster;

 private:
  void AddHeroToTeamIfPossible(const Shared<Hero>& hero);
  /// Gives the experience that it granted.
  int LevelUpCard(IUpgradableCard& card, Quality quality);
  void RewardTeamLevel(int level);
  void GrantGold(int amount, const char* source);
  void GrantDiamonds(int amount, const char* source);
  void GrantCards(const CardDefinition& card, int amount);
  std::optional<ChestOpenResult> PresentChest(Shared<const ChestDefinition> chest,
                                              const std::function<std::optional<ChestOpenResult>()>& roll,
                                              engine::Callback<> dismiss, bool onlyCards, bool callFromWinScreen);
  void ShowChestPopup(Shared<const ChestDefinition> chest, const ChestOpenResult& result, engine::Callback<> dismiss,
                      bool onlyCards, bool callFromWinScreen);
  Shared<StoreOffer> RenewOffer(const std::string& product, std::int64_t duration, StoreOfferReason reason,
                                float rewardFactor, int gems);
  void StartWinStreak(int level);

  Shared<model::Player> player;
  int savesHeld = 0;
  bool saveWaits = false;
};

}  // namespace game::model
