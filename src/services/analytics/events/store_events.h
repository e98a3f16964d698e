#pragma once

#include "model/fwd.h"
#include "services/analytics/events/common_event.h"

// The records of spending gold and diamonds.

namespace game::events {

struct FuseItem {
  FuseItem() = default;
  explicit FuseItem(const model::Item& item);

  std::string Identifier;
  int Level = 0;
  int Quality = 0;
};

struct FuseEvent : CommonEvent {
  /// Spreads the two items over the flat fields.
  void Ready();
  /// Without the two items, which the flat fields repeat.
  void BindJson(engine::JsonFields& fields);

  FuseItem Item;
  FuseItem Sacrifice;
  std::string ItemIdentifier;
  int ItemLevel = 0;
  int ItemQuality = 0;
  std::string SacrificeIdentifier;
  int SacrificeLevel = 0;
  int SacrificeQuality = 0;
  int CoinsBefore = 0;
  int FuseCost = 0;
};

struct UpgradeEvent : CommonEvent {
  void BindJson(engine::JsonFields& fields);

  std::string Identifier;
  int CoinsBeforeUpgrade = 0;
  int LevelBeforeUpgrade = 0;
};

struct ShopEvent : CommonEvent {
  void BindJson(engine::JsonFields& fields);

  std::string Product;
  int CoinsBeforePurchase = 0;
  int GemsBeforePurchase = 0;
  int MaxTowerLevelCompleted = 0;
};

struct EnergyPurchaseEvent : CommonEvent {
  void BindJson(engine::JsonFields& fields);

  int CurrentEnergy = 0;
  /// "Infinite" or "Refill".
  std::string ItemBought;
  int GemsBeforePurchase = 0;
  int TimeUntilNextEnergy = 0;
};

struct GemPurchaseEvent : CommonEvent {
  /// Fills a record and logs "GemPurchase".
  static void Track(const std::string& product, int price);
  void BindJson(engine::JsonFields& fields);

  std::string Product;
  int Price = 0;
};

struct DailyCardBoughtEvent : CommonEvent {
  void BindJson(engine::JsonFields& fields);

  int Card_id = 0;
  int Price = 0;
  /// "Gems" or "Gold".
  std::string Price_type;
  int Amount = 0;
};

/// Lists, with commas, what was left of the daily card packs when they were renewed.
struct DailyCardDiscardedEvent : CommonEvent {
  /// From the store's packs and what `player`, whose packs are renewed, bought of them. Nothing without a store.
  void Fill(const model::Player& player);
  void BindJson(engine::JsonFields& fields);

  std::string Card_id;
  std::string Price;
  std::string Price_type;
  std::string Amount;
};

}  // namespace game::events
