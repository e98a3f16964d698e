#pragma once

#include <span>
#include <string>

#include "engine/core/ref.h"

namespace game {

class Hero;

/// Reports what happens in play to the gameplay metrics. Every operation can be called through the class.
class AnalyticsEvents {
 public:
  using Heroes = std::span<const engine::Ref<Hero>>;

  static AnalyticsEvents& GetInstance();

  // Currencies; `type` tells where: "Store", "Rewards", "Battle", "Chest", "Revive", "UnlockNextIsland" or "Other"
  static void AddGold(int amount, const std::string& type);
  static void SubtractGold(int amount, const std::string& type);
  static void AddDiamonds(int amount, const std::string& type);
  static void SubtractDiamonds(int amount, const std::string& type);

  // Rewarded videos: "FreeDiamonds", "FreeCoins", "DoubleCoins", "FreeRevive" or "FreeReviveLossStreak"
  static void RewardedVideoOffered(const std::string& rvType);
  static void RewardedVideoClicked(const std::string& rvType);
  static void RewardedVideoWatched(const std::string& rvType);
  static void RewardedVideoFail(const std::string& rvType);

  // Battles
  static void LevelStart(int levelID, Heroes heroes);
  static void LevelEnd(bool win, int levelID, Heroes heroes);
  static void Revive(int levelID, Heroes heroes);

  // Progress; the first two skip a report that repeats the one before
  static void HeroObtained(int heroId);
  static void HeroUpgraded(int heroId, int heroLevel);
  static void UpWinStreak(int streakAmount);
  static void CompletedTutorialStep(int tutorialStep);

  // Sessions and playtime
  static void NewSession();
  /// Once for each installation.
  static void MilestoneReport(const std::string& reportString);
  static void SetTotalPlaytimeDimension(int seconds);

  // Reports by the number of games, which the game has no use for at present
  static void TotalCoinsCollected(int coins);
  static void LogStartedLevel(int level);
  static void LogCompletedLevel(int level);
  static void ReportGameStarted();
  static void SetTotalPlaysDimension(int totalGames);

 private:
  static inline int sessionGames = 0;
};

}  // namespace game
