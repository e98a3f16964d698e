/*
 * Shapes the analytics records of spending. A caller fills the fields of an event, and its
 * BindJson hands them to the binder under fixed names before CommonEvent adds its own. FuseEvent
 * needs Ready between the two steps, DailyCardDiscardedEvent works its texts out of the store in
 * Fill, and GemPurchaseEvent has Track, which does everything from filling to logging in one call.
 */
#include "services/analytics/events/store_events.h"

#include "flow/game_manager.h"
#include "foundation/core/utils.h"
#include "model/player.h"
#include "store/game_product_provider.h"
#include "store/store.h"

namespace game::events {

// The item must have a definition, since name and quality are read from it unchecked. Quality is
// kept as the number of its enum value.
FuseItem::FuseItem(const model::Item& item)
    : Identifier(item.Definition()->fileName),
      Level(item.Level),
      Quality(static_cast<int>(item.Definition()->quality)) {}

// Call it after Item and Sacrifice are set and before the record is bound. BindJson reads only the
// flat fields, which are otherwise still empty or 0.
void FuseEvent::Ready() {
  ItemIdentifier = Item.Identifier;
  ItemLevel = Item.Level;
  ItemQuality = Item.Quality;
  SacrificeIdentifier = Sacrifice.Identifier;
  SacrificeLevel = Sacrifice.Level;
  SacrificeQuality = Sacrifice.Quality;
}

void FuseEvent::BindJson(engine::JsonFields& fields) {
  fields("ItemIdentifier", ItemIdentifier);
  fields("ItemLevel", ItemLevel);
  fields("ItemQuality", ItemQuality);
  fields("SacrificeIdentifier", SacrificeIdentifier);
  fields("SacrificeLevel", SacrificeLevel);
  fields("SacrificeQuality", SacrificeQuality);
  fields("CoinsBefore", CoinsBefore);
  fields("FuseCost", FuseCost);
  // The qualified call is needed because this BindJson takes the place of the base one; without it
  // the common fields would be missing.
  CommonEvent::BindJson(fields);
}

void UpgradeEvent::BindJson(engine::JsonFields& fields) {
  fields("Identifier", Identifier);
  fields("CoinsBeforeUpgrade", CoinsBeforeUpgrade);
  fields("LevelBeforeUpgrade", LevelBeforeUpgrade);
  CommonEvent::BindJson(fields);
}

void ShopEvent::BindJson(engine::JsonFields& fields) {
  fields("Product", Product);
  fields("CoinsBeforePurchase", CoinsBeforePurchase);
  fields("GemsBeforePurchase", GemsBeforePurchase);
  fields("MaxTowerLevelCompleted", MaxTowerLevelCompleted);
  CommonEvent::BindJson(fields);
}

void EnergyPurchaseEvent::BindJson(engine::JsonFields& fields) {
  fields("CurrentEnergy", CurrentEnergy);
  fields("ItemBought", ItemBought);
  fields("GemsBeforePurchase", GemsBeforePurchase);
  fields("TimeUntilNextEnergy", TimeUntilNextEnergy);
  CommonEvent::BindJson(fields);
}

void GemPurchaseEvent::Track(const std::string& product, int price) {
  GemPurchaseEvent record;
  record.Init();
  record.Product = product;
  record.Price = price;
  LogRecord("GemPurchase", record);
}

void GemPurchaseEvent::BindJson(engine::JsonFields& fields) {
  fields("Product", Product);
  fields("Price", Price);
  CommonEvent::BindJson(fields);
}

void DailyCardBoughtEvent::BindJson(engine::JsonFields& fields) {
  fields("Card_id", Card_id);
  fields("Price", Price);
  fields("Price_type", Price_type);
  fields("Amount", Amount);
  CommonEvent::BindJson(fields);
}

void DailyCardDiscardedEvent::Fill(const model::Player& player) {
  const auto store = GameManager::Store();
  // The four texts then keep what they held, which in a fresh record is nothing.
  if (!store) return;
  std::vector<int> cards, prices, amounts;
  std::vector<std::string> currencies;
  // A player who never had packs has no counts yet.
  const std::vector<int>& bought = player.BoughtCardPacks;
  for (const auto& pack : store->Provider()->CardPacks) {
    // With Amount 5, ID 2 and bought {0, 1, 3}, 2 are left. An ID of 4 lies past the end, so
    // nothing counts as bought and all 5 are left; a negative ID is treated alike.
    const int left = pack->Amount - (pack->ID >= 0 && pack->ID < std::ssize(bought) ? bought[pack->ID] : 0);
    // A sold-out pack is skipped in all four lists at once, so the same position in each list
    // speaks of the same pack.
    if (left <= 0) continue;
    cards.push_back(pack->CardID);
    prices.push_back(pack->Cost);
    // Whatever is not Diamonds is reported as Gold.
    currencies.push_back(pack->Currency == StoreCurrency::Diamonds ? "Gems" : "Gold");
    amounts.push_back(left);
  }
  Card_id = Utils::ToCommaSeparatedList(cards);
  Price = Utils::ToCommaSeparatedList(prices);
  Price_type = Utils::ToCommaSeparatedList(currencies);
  Amount = Utils::ToCommaSeparatedList(amounts);
}

// The keys are those of DailyCardBoughtEvent, but Card_id, Price and Amount are texts here and
// numbers there.
void DailyCardDiscardedEvent::BindJson(engine::JsonFields& fields) {
  fields("Card_id", Card_id);
  fields("Price", Price);
  fields("Price_type", Price_type);
  fields("Amount", Amount);
  CommonEvent::BindJson(fields);
}

}  // namespace game::events
