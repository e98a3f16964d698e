#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/spin_wheel_reward.h"

/// The game's fixed numbers. Times are in seconds, lengths in world units. What can change without a new build is in
/// `settings::Config`.
namespace game::Config {

// Services; the addresses are those of the deployment
std::string ZarvoNotificationsURL();
std::string ZarvoSettingsURL();
std::string ZarvoPrivacyPolicy();
std::string RateURL();
inline constexpr char ZarvoIdentifier[] = "varnoth";
inline constexpr int ZarvoClearCacheAfter = 2419200;

// Board
inline constexpr float TileSizeX = 1.6f;
inline constexpr float TileSizeY = 1.5f;
inline constexpr float TileFallSpeed = 24;
inline constexpr int MaxStoneMultiplier = 7;

// For level authoring; no rule reads them
inline constexpr int LevelMinSize = 5;
inline constexpr int LevelMaxSize = 12;
inline constexpr int MinColors = 2;
inline constexpr int MaxColors = 6;
inline constexpr int CellSize = 40;
inline constexpr int LegendSize = 20;
inline constexpr int TileOffset = 4;
inline constexpr float TileGenerationDelay = 0.05f;
inline constexpr int SpecialSpawn = 12;

// The chain lengths from which each combo rank is earned
inline constexpr int ComboBasic = 3;
inline constexpr int ComboNice = 6;
inline constexpr int ComboAwesome = 8;
inline constexpr int ComboEpic = 11;

// Combat
inline constexpr int VulnerabilityDamageMultiplier = 3;
inline constexpr float BonusWaveCoinMultiplier = 0.333f;
inline constexpr float MaxEnemyTimeScale = 2.1f;
inline constexpr int EnemyAttackPowerFactorMinLevel = 22;
inline constexpr float EnemyAttackPowerFactor = 1.5f;
/// Multiplied by the wave's number and by the number of the attempt.
inline constexpr int ReviveGemCost = 20;
inline constexpr float StealthOpacity = 0.3f;
inline constexpr int HeroSpecialStoneUnlockLevel = 0;
inline constexpr int MaxSpecialStoneLevel = 3;
/// Hero levels to a picture.
inline constexpr int NewAvatarEach = 5;

// Islands and map
inline constexpr bool ZoomEnabled = false;
inline constexpr int NumIslands = 20;
inline constexpr int NumLevelPerIsland = 8;
/// Stars needed at a gate, for each island behind it.
inline constexpr int IslandStarRequirement = 12;
/// A gate's price is this, plus the multiplier for each missing star.
inline constexpr int DiamondsUnlockIsland = 10;
inline constexpr int DiamondsUnlockIslandMultiplier = 5;
inline constexpr int FirstDragonID = 500;
/// The name of the template that holds the island's `IslandAssets`.
std::string AssetStringForIsland(int island);

// Initial values and caps
inline constexpr int StartGold = 200;
inline constexpr int StartDiamonds = 50;
inline constexpr int StartEnergy = 10;
inline constexpr int MaxGold = 999999;
inline constexpr int MaxNumberOfTeamMembers = 5;
inline constexpr int MaxNumberOfTimeChests = 4;
inline constexpr int NumberOfItems = 25;
inline constexpr int NumberOfHeroes = 15;
inline constexpr int MaxHeroesPerColor = 3;

// What each team level brings
inline constexpr int LevelUpEnergy = 2;
inline constexpr int LevelUpDiamonds = 10;
inline constexpr float LevelUpMultiplier = 0.01f;

struct TeamLevel {
  int level = 0;
  /// What a team of the level before needs to reach this one.
  int experience = 0;
};
inline constexpr std::array<TeamLevel, 15> TeamLevels{{{1, 0},
                                                       {2, 100},
                                                       {3, 250},
                                                       {4, 400},
                                                       {5, 550},
                                                       {6, 700},
                                                       {7, 1000},
                                                       {8, 2000},
                                                       {9, 3000},
                                                       {10, 5500},
                                                       {11, 9500},
                                                       {12, 15000},
                                                       {13, 25000},
                                                       {14, 45000},
                                                       {15, 80000}}};

// Card upgrades, by the level that is left and then by quality. Heroes use the first column.
using UpgradeTable = std::array<std::array<int, 4>, 15>;
inline constexpr UpgradeTable UpgradeCardsRequired{{
    {0, 0, 0, 0},
    {2, 999999, 999999, 999999},
    {10, 0, 0, 0},
    {20, 0, 0, 0},
    {30, 0, 0, 0},
    {40, 0, 0, 0},
    {50, 0, 0, 0},
    {60, 0, 0, 0},
    {70, 0, 0, 0},
    {80, 0, 0, 0},
    {90, 0, 0, 0},
    {100, 0, 0, 0},
    {110, 0, 0, 0},
    {120, 0, 0, 0},
    {130, 0, 0, 0},
}};
inline constexpr UpgradeTable UpgradeGoldRequired{{
    {0, 0, 0, 0},
    {50, 75, 400, 5000},
    {80, 150, 2000, 20000},
    {130, 300, 4000, 50000},
    {210, 500, 8000, 100000},
    {420, 750, 20000, 0},
    {670, 1000, 50000, 0},
    {1090, 1500, 0, 0},
    {1735, 2000, 0, 0},
    {2720, 3000, 0, 0},
    {4420, 100000, 0, 0},
    {7110, 100000, 0, 0},
    {11840, 100000, 0, 0},
    {19470, 100000, 0, 0},
    {32080, 100000, 0, 0},
}};
inline constexpr UpgradeTable UpgradeExperienceGain{{
    {0, 0, 0, 0},
    {20, 70, 170, 700},
    {30, 110, 200, 900},
    {50, 170, 300, 1200},
    {75, 200, 400, 1500},
    {150, 300, 600, 0},
    {200, 400, 700, 0},
    {300, 600, 0, 0},
    {400, 700, 0, 0},
    {600, 900, 0, 0},
    {700, 0, 0, 0},
    {900, 0, 0, 0},
    {1200, 0, 0, 0},
    {1500, 0, 0, 0},
    {1900, 0, 0, 0},
}};

// Fusing items
/// The share of the sacrificed item's cards that is carried over.
inline constexpr float FuseCardModifier = 0.5f;
/// By item level, from 1.
inline constexpr std::array FuseCost{50,   100,  200,  350,  500,  750,   1000, 1500,
                                     2000, 3000, 4000, 5500, 7000, 15000, 25000};
/// By quality.
inline constexpr std::array<float, 4> FuseRarityModifier{1, 2, 4, 8};

// Energy
inline constexpr int EnergyEasyLevelIsland1 = 1;
inline constexpr int EnergyBossLevelIsland1 = 2;
inline constexpr int EnergyEasyLevel = 2;
inline constexpr int EnergyHardLevel = 2;
inline constexpr int EnergyBossLevel = 3;
inline constexpr int SecondsPerEnergy = 600;
inline constexpr int SecondsEnergyInfinite = 36000;
/// Also the longest period of infinite energy that is believed.
inline constexpr int SecondsEnergyInfiniteSpecialPack = 172800;
inline constexpr int EnergyRefillGemCost = 40;
inline constexpr int EnergyInfiniteGemCost = 125;
inline constexpr int IncreaseCostEvery = 3;
inline constexpr int EnergyCostIncrease = 1;
inline constexpr int MaxExtraEnergy = 16;
inline constexpr int ExtraEnergyPerBuy = 8;

// Offers that team levels bring
inline constexpr int SpecialOfferMinLevel = 3;
inline constexpr int SpecialOfferRecurringLevel = 3;
inline constexpr int SpecialOfferDuration = 86400;
inline constexpr int SpecialOfferGems = 500;
inline constexpr int SpecialOfferHeroID = 14;
inline constexpr int SpecialEnergyPackMinLevel = 6;
inline constexpr int SpecialEnergyPackEveryOther = 2;
inline constexpr int SpecialEnergyPackGems = 600;
/// Given instead once the extra energy is at its cap.
inline constexpr int SpecialEnergyPackAlternativeGems = 1000;

// Store products. Saved games hold these texts, so they must never change.
inline constexpr char InAppItem2[] = "varnoth.item_2";
inline constexpr char InAppItem3[] = "varnoth.item_3";
inline constexpr char InAppItem4[] = "varnoth.item_4";
inline constexpr char InAppSpecial1[] = "varnoth.special_1";
inline constexpr char InAppSpecial2[] = "varnoth.special_2";
inline constexpr char InAppSpecial3[] = "varnoth.special_3";
inline constexpr char InAppExtraHeart[] = "varnoth.extra_heart";
inline constexpr char InAppExtraMaxEnergy[] = "varnoth.extra_max_energy";
inline constexpr char InAppSpecialEnergyPack[] = "varnoth.special_energy_pack";

// Store prices
inline constexpr float CardsGoldCost = 10;
inline constexpr float CardsDiamondCost = 3;
inline constexpr float GoldDiamondCost = 0.3f;
inline constexpr float CardCostIncrease = 0.5f;
inline constexpr float StoreFirstChestDiscount = 0.05f;
inline constexpr float StoreSecondChestDiscount = 0.1f;
inline constexpr float StoreThirdChestDiscount = 0.15f;
inline constexpr int UnlockCardPacksLevel = 12;
inline constexpr int FreePouchUnlockSeconds = 21600;
inline constexpr int FreePouchChestID = 1000;

// Chest families; the chest of island n is the first one's identifier + n - 1
inline constexpr int FirstPouchChestID = 1000;
inline constexpr int FirstWoodChestID = 2000;
inline constexpr int FirstSilverChestID = 3000;
inline constexpr int FirstGoldChestID = 4000;
inline constexpr int FirstKeyChestID = 5000;
inline constexpr int FirstSkullChestID = 6000;
inline constexpr int FirstGiantChestID = 7000;
inline constexpr int FirstEpicChestID = 8000;
inline constexpr int FirstSpinwheelChestID = 9000;
inline constexpr int FirstSpinwheel2xChestID = 10000;

// Tutorial and introductions
inline constexpr int TutorialLevels = 4;
inline constexpr int MaxTutorialStep = 11;
inline constexpr int LevelTutorialSteps = 4;
/// Level identifiers from here on are tutorial levels.
inline constexpr int TutorialMinLevel = 10000;
inline constexpr int IntroduceSpinWheel = 10;
/// -1 introduces none.
inline constexpr int IntroduceFirstItem = -1;
inline constexpr int RateUsLevel = 11;
inline constexpr float CharacterDialogWait = 2;
inline constexpr int DailyLoginHiddenHours = 8;

// Daily login
inline constexpr int DailyUnlockTimeInSeconds = 72000;
inline constexpr int DailyDeadlineInSeconds = 604800;
inline constexpr int DailyLoginHeroID = 12;
inline constexpr int DailyLoginSpecialChestID = 8000;
inline constexpr int DailyDiamondReward = 11;
inline constexpr int DailyKeysReward = 7;
inline constexpr int DailyDragonTeeth = 3;
inline constexpr int DailyBoosterReward = 1;
constexpr int DailyCoinRewardFunction(int island) { return 10 * island + 10; }

// Spin wheel
/// A row for each island, from 1.
extern const std::array<std::array<settings::SpinWheelReward, 6>, 32> SpinWheelRewards;
/// The first stands in for a booster field until the player has boosters.
extern const std::array<settings::SpinWheelReward, 2> BoosterFeatureRelatedSpinWheelReward;

// Boosters; each active one appears among the new stones between its two indices
inline constexpr std::array ActiveBoosters{1, 2, 3};
inline constexpr std::array BoosterMinTileGeneratorIndex{1, 10, 20};
inline constexpr std::array BoosterMaxTileGeneratorIndex{10, 20, 30};
inline constexpr int BoosterMinSpaceBetweenTileGeneration = 5;

// Win streak; the tables go by streak level, from 1
inline constexpr int WinStreakMaxLevel = 3;
inline const std::array<std::vector<int>, WinStreakMaxLevel> WinStreakFreeBoosters{{{1}, {2}, {3}}};
inline constexpr std::array WinStreakGoldMultiplier{1.15f, 1.3f, 1.5f};
inline constexpr int EnableWinStreakMinGameLevelID = 9;
inline constexpr int WinStreakDurationSeconds = 172800;

// The least age of consent, by two-letter country code
extern const std::map<std::string_view, int> CoppaAge;
inline constexpr int DefaultCoppaAge = 13;

// Where the JSON forms of the definitions are looked for
inline constexpr char ChestDatabasePath[] = "Database/chest_database";
inline constexpr char HeroDatabasePath[] = "Database/hero_database";
inline constexpr char ItemDatabasePath[] = "Database/item_database";
inline constexpr char MonsterDatabasePath[] = "Database/monster_database";
inline constexpr char BoosterDatabasePath[] = "Database/booster_database";
inline constexpr char MiningDatabasePath[] = "Database/mining_database";

// Screens
/// The children of the popup root that are no popups.
inline constexpr int StaticChildren = 1;
inline constexpr float FlyingKeyOffset = 0.15f;
inline constexpr float FlyingResourceOffset = 0.1f;

}  // namespace game::Config
