/*
 * Ties the settings document's JSON keys to its members and gives a new document its built-in
 * wheels. The constructor works on copies of the game's wheels, so the tables in `game::Config`
 * keep their own values.
 */
#include "foundation/config/general_settings.h"

#include "engine/core/json_binding.h"
#include "foundation/config/config.h"
#include "foundation/content/definition_records.h"

namespace game::settings {

void SpinWheelReward::BindJson(engine::JsonFields& fields) {
  fields("type", type);
  fields("amount", amount);
  fields("prob", prob);
  fields("canDouble", canDouble);
}

void Config::BindJson(engine::JsonFields& fields) {
  fields("DeathFactor", DeathFactor);
  fields("CritFactor", CritFactor);
  fields("HeroDieDiminishingReturns", HeroDieDiminishingReturns);
  fields("HeroDieHealthDividend", HeroDieHealthDividend);
  fields("HeroSelectionCap", HeroSelectionCap);
  fields("DefaultKeys", DefaultKeys);
  fields("DefaultGold", DefaultGold);
  fields("SpinWheelTimer", SpinWheelTimer);
  fields("ChestUnlockPerMinute", ChestUnlockPerMinute);
}

// The document's wheels are the game's own, but without boosters and with energy that does not grow.
GeneralSettings::GeneralSettings() {
  constexpr int Energy = 5;
  // `game::Config` is spelled out because plain `Config` here means this namespace's struct.
  for (const auto& wheel : game::Config::SpinWheelRewards) {
    // `emplace_back` returns the wheel just added, so the loop edits the copy in place.
    for (SpinWheelReward& field : rewards.emplace_back(wheel.begin(), wheel.end())) {
      if (field.type == SpinWheelReward::RewardType::Energy) field.amount = Energy;
      // The whole field is replaced, weight and `canDouble` included. This comes after the energy
      // check, so a replacement of type `Energy` would keep its own amount.
      if (field.type == SpinWheelReward::RewardType::Booster)
        field = game::Config::BoosterFeatureRelatedSpinWheelReward[0];
    }
  }
}

void GeneralSettings::BindJson(engine::JsonFields& fields) {
  fields("cfg", cfg);
  fields("heroes", heroes);
  fields("items", items);
  fields("chests", chests);
  fields("BonusWaveChipExtraMultiplier", BonusWaveChipExtraMultiplier);
  fields("BonusWaveSpecialStoneMultiplier", BonusWaveSpecialStoneMultiplier);
  fields("BonusWaveLiveMultiplier", BonusWaveLiveMultiplier);
  fields("rewards", rewards);
}

}  // namespace game::settings
