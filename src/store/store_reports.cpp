/*
 * Turns the store's sales into analytics events, typed log records and calls to the offer service.
 * Balances, energy and the highest level are read from the live player at the time of the call, so
 * a report has to be made at the right moment around the payment. The offer service may be null,
 * and its part of a report is then skipped while the rest still goes out.
 */
#include "store/store_reports.h"

#include <algorithm>

#include "engine/core/format.h"
#include "flow/game_manager.h"
#include "foundation/core/utils.h"
#include "model/chest_open_result.h"
#include "model/player_manager.h"
#include "services/analytics/events/store_events.h"
#include "services/offers/zovoziviva.h"
#include "store/game_product_provider.h"

namespace game::StoreReports {
namespace {

using Resource = OfferServiceResource;
using Place = OfferServicePlace;

// The order is the mapping, since a product's grid index picks its resource here. GoldPackBought
// and ChestBought look it up with `at`, which throws for an index outside the array, so gold packs
// take 0 to 3 and chests 0 to 2.
constexpr std::array GoldPacks{Resource::GoldPack1, Resource::GoldPack2, Resource::GoldPack3, Resource::GoldPack4};
constexpr std::array Chests{Resource::Chest1, Resource::Chest2, Resource::Chest3};
constexpr std::array BoosterPacks{Resource::Booster1, Resource::Booster2, Resource::Booster3};

/// The service sees two steps: the pack is bought, and then turned into what it holds.
void PackBought(Resource pack, int diamonds, Resource content, int quantity, Place place) {
  // For the first booster pack with 6 boosters in total, one Booster1 is bought for the diamonds
  // and then converted into 6 Booster, both at the same place.
  const auto service = GameManager::OfferService();
  if (!service) return;
  service->PurchaseWithGem(diamonds, pack, 1, place);
  service->ConvertResources({{pack, 1}}, {{content, quantity}}, place);
}

// Never below 0, even when LastLevelID is negative.
int HighestLevelWon() { return std::max(model::PlayerManager::LastLevelID(GameManager::Player().get()), 0); }

// `level` is Json because EnergyBought sends it as text and the daily reports send it as a number.
void SoftCurrencyPurchase(engine::Json level, std::string product) {
  GameManager::LogAnalyticsEvent("SoftCurrencyPurchases",
                                 {{"MaxTowerLevelCompleted", std::move(level)}, {"Product", std::move(product)}});
}

const char* CurrencyName(const CardPack& pack) { return pack.IsPricedInGold() ? "Gold" : "Gems"; }

}  // namespace

void GoldPackBought(int index, const GoldPack& pack) {
  PackBought(GoldPacks.at(index), pack.DiamondCost, Resource::Gold, pack.EarnedGold, Place::Shop);
}

// The chest is reported as bought before its contents are, and `result` has to come from a chest
// that has already been opened.
void ChestBought(int index, const ChestProduct& chest, const model::ChestOpenResult& result) {
  PackBought(Chests.at(index), chest.DiamondCost, Resource::Chest, 1, Place::Shop);
  if (const auto service = GameManager::OfferService()) service->OpenChest(result, Place::Shop);
}

void BoosterPackBought(int index, const BoosterProduct& product) {
  const Place place = product.Definition->amount < 2 ? Place::Match : Place::Shop;
  const int total = product.Definition->TotalAmount();
  // Store::OutsideStore is -1 and fails this test, as does an index of 3 or more; both take the
  // branch that names no pack. std::ssize is signed, so the comparison holds for negative indexes.
  if (index >= 0 && index < std::ssize(BoosterPacks)) {
    PackBought(BoosterPacks[index], product.DiamondCost, Resource::Booster, total, place);
  } else if (const auto service = GameManager::OfferService()) {
    service->PurchaseWithGem(product.DiamondCost, Resource::Booster, total, place);
  }
}

void EnergyBought(const char* item, int diamonds) {
  const auto manager = GameManager::PlayerManager();
  events::EnergyPurchaseEvent record;
  record.Init();
  record.CurrentEnergy = manager->Player()->CurrentEnergy();
  record.ItemBought = item;
  // Read from the live balance, so a call made after the payment would log what is left instead.
  record.GemsBeforePurchase = manager->Player()->Diamonds;
  record.TimeUntilNextEnergy = manager->GetTimeTillNextEnergy();
  events::LogRecord("EnergyPurchase", record);
  SoftCurrencyPurchase(std::to_string(HighestLevelWon()), engine::Format("Energy {0}", item));
  if (const auto service = GameManager::OfferService())
    service->PurchaseWithGem(diamonds, Resource::Energy, 1, Place::Shop);
}

void DailyGiftClaimed(const CardPack& pack) {
  // A gift of 100 gold gives "DailyFreeGold 100"; a pack not priced in gold says "Gems".
  SoftCurrencyPurchase(HighestLevelWon(), engine::Format("DailyFree{0} {1}", CurrencyName(pack), pack.Amount));
  if (const auto service = GameManager::OfferService())
    service->ClaimDailyCurrency(pack.Currency, pack.Amount, Place::Shop);
}

void DailyCardsBought(const CardPack& pack, int cards, int price) {
  // The same sale goes out twice, here with its numbers as text and below as a typed record, so a
  // change to one has to be matched in the other.
  GameManager::LogAnalyticsEvent("UI_screen_daily_card_bought", {{"Card_id", std::to_string(pack.CardID)},
                                                                 {"Price", std::to_string(price)},
                                                                 {"Price_type", CurrencyName(pack)},
                                                                 {"Amount", std::to_string(cards)}});
  events::DailyCardBoughtEvent record;
  record.Card_id = pack.CardID;
  record.Price = price;
  record.Price_type = CurrencyName(pack);
  record.Amount = cards;
  events::LogRecord("DailyCardBought", record);
  // Three copies of card 12 for 500 gold give "DailyCard 12;3;Gold;500".
  SoftCurrencyPurchase(HighestLevelWon(),
                       engine::Format("DailyCard {0};{1};{2};{3}", pack.CardID, cards, CurrencyName(pack), price));
  if (const auto service = GameManager::OfferService())
    service->PurchaseDailyCard(pack.Currency, price, cards, Place::Shop);
}

// A pouch reaches the service as a claim, with no price.
void PouchOpened(const model::ChestOpenResult& result) {
  GameManager::LogAnalyticsEvent("UI_Screen_Pouch", {{"Reward_type_id", Utils::GetIDStringFromChest(result)},
                                                     {"N_items_rewarded", Utils::GetAmountStringFromChest(result)},
                                                     {"Dead_time", -1}});
  if (const auto service = GameManager::OfferService()) service->ClaimFreePouch(result, Place::Shop);
}

}  // namespace game::StoreReports
