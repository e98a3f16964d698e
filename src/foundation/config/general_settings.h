#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/config/spin_wheel_reward.h"

namespace game {
struct ChestDefinition;
struct HeroDefinition;
struct ItemDefinition;
}  // namespace game

namespace game::settings {

/// The numbers that the settings service can change without a new build.
struct Config {
  /// The share of its damage or healing that a dead attacker still deals.
  float DeathFactor = 0.1f;
  float CritFactor = 1.5f;
  int HeroDieDiminishingReturns = 2;
  float HeroDieHealthDividend = 0.66f;
  /// The most charge that a hero can hold.
  int HeroSelectionCap = 500;
  int DefaultKeys = 1;
  int DefaultGold = 5;
  /// Seconds between two spins.
  int SpinWheelTimer = 300;
  float ChestUnlockPerMinute = 0.15f;

  void BindJson(engine::JsonFields& fields);
};

/// The settings service's document. A new one holds the built-in defaults. The rules read only `cfg`.
struct GeneralSettings {
  GeneralSettings();

  Config cfg;
  std::optional<std::vector<std::shared_ptr<const HeroDefinition>>> heroes;
  std::optional<std::vector<std::shared_ptr<const ItemDefinition>>> items;
  std::optional<std::vector<std::shared_ptr<const ChestDefinition>>> chests;
  int BonusWaveChipExtraMultiplier = 1;
  int BonusWaveSpecialStoneMultiplier = 2;
  int BonusWaveLiveMultiplier = 20;
  std::vector<std::vector<SpinWheelReward>> rewards;

  void BindJson(engine::JsonFields& fields);
};

/// The terms of a special offer in the store.
struct StoreSpecial {
  bool isActive = false;
  std::string titleKey;
  int pricingTier = 0;
  std::string reducedBy;
  int rewardChestID = 0;
  int rewardGems = 0;
  int rewardGold = 0;
};

}  // namespace game::settings
