#include "services/analytics/events/store_events.h"

#include "flow/game_manager.h"
#include "foundation/core/utils.h"
#include "model/player.h"
#include "store/game_product_provider.h"
#include "store/store.h"

namespace game::events {

FuseItem::FuseItem(const model::Item& item)
    : Identifier(item.Definition()->fileName),
      Level(item.Level),
      Quality(static_cast<int>(item.Definition()->quality)) {}

void FuseEvent::Ready() {
  ItemIdentifier = Item.Identifier;
  ItemLevel = Item.Level;
  ItemQuality = Item.Quality;
  SacrificeIdentifier = Sacrifice.Identifier;
  SacrificeLevel = Sacrifice.Level;
  SacrificeQuality = Sacrifice.Quality;
}

void GemPurchaseEvent::Track(const std::string& product, int price) {
  GemPurchaseEvent record;
  record.Init();
  record.Product = product;
  record.Price = price;
  GameManager::LogAnalyticsEvent("GemPurchase");
}

void DailyCardDiscardedEvent::Fill() {
  const auto store = GameManager::Store();
  if (!store) return;
  std::vector<int> cards, prices, amounts;
  std::vector<std::string> currencies;
  for (const auto& pack : store->Provider()->CardPacks) {
    const int left = pack->Amount - GameManager::Player()->BoughtCardPacks.at(pack->ID);
    if (left <= 0) continue;
    cards.push_back(pack->CardID);
    prices.push_back(pack->Cost);
    currencies.push_back(pack->Currency == StoreCurrency::Diamonds ? "Gems" : "Gold");
    amounts.push_back(left);
  }
  Card_id = Utils::ToCommaSeparatedList(cards);
  Price = Utils::ToCommaSeparatedList(prices);
  Price_type = Utils::ToCommaSeparatedList(currencies);
  Amount = Utils::ToCommaSeparatedList(amounts);
}

}  // namespace game::events
