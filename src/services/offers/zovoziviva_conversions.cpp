/*
 * Turns purchases, chest openings and star chest claims into signed amounts per resource name and
 * reports them to the offer service. The purchase and chest methods only work out what was paid
 * and what was gained; each of them ends in ConvertResources, which checks `enabled`, names the
 * place and calls the service. Gains count as positive and costs as negative, summed in one map.
 */
#include "foundation/core/dictionaries.h"
#include "foundation/core/log.h"
#include "services/offers/zovoziviva.h"

namespace game {
namespace {

using Conversion = platform::OfferService::Conversion;

/// A resource may stand on both sides, as diamonds do when a chest bought with them holds some.
void AddConvert(Conversion& amounts, const ZoVOziviva::Quantities& quantities, std::int64_t sign) {
  for (const auto& [resource, quantity] : quantities) {
    // A zero must not create a key, or an empty gain would show up in the report as a resource
    // with amount 0.
    if (quantity == 0) continue;
    // A resource without a name is left out, and the rest of the conversion still goes through. A
    // chest bought for 80 gems that holds 20 gems adds 20 and then -80, so the report says -60.
    if (const std::string name = GetResourceName(resource); !name.empty()) amounts[name] += sign * quantity;
  }
}

// Adds up the amounts, not the picks: two picks of 5 and 3 cards give 8.
int CountCards(const model::ChestOpenResult& chest) {
  int cards = 0;
  for (const model::CardPick& pick : chest.picks) cards += pick.amount;
  return cards;
}

}  // namespace

void ZoVOziviva::ConvertResources(const Quantities& consumes, const Quantities& acquires, Place place) {
  if (!enabled) return;
  std::string placeName = GetPlaceName(place);
  // A place without a name of its own is reported as the shop.
  if (placeName.empty()) placeName = GetPlaceName(Place::Shop);
  Conversion amounts;
  AddConvert(amounts, acquires, 1);
  AddConvert(amounts, consumes, -1);
  Log::d("[ZoVOziviva] Converting:%@ Place:\"%@\"", DictionaryExtensions::ToLongString(amounts), placeName);
  // The map is empty when every quantity was zero or belonged to a resource without a name; then
  // there is nothing to report.
  if (!amounts.empty()) service.ReportConversion(amounts, placeName);
}

void ZoVOziviva::PurchaseWithGem(int gems, Resource resource, int quantity, Place place) {
  PurchaseWithGem(gems, {{resource, quantity}}, place);
}

void ZoVOziviva::PurchaseWithGem(int gems, const Quantities& acquires, Place place) {
  ConvertResources({{Resource::Gem, gems}}, acquires, place);
}

void ZoVOziviva::PurchaseWithGold(int gold, Resource resource, int quantity, Place place) {
  PurchaseWithGold(gold, {{resource, quantity}}, place);
}

void ZoVOziviva::PurchaseWithGold(int gold, const Quantities& acquires, Place place) {
  ConvertResources({{Resource::Gold, gold}}, acquires, place);
}

void ZoVOziviva::PurchaseWithCurrency(StoreCurrency currency, int cost, Resource resource, int quantity, Place place) {
  PurchaseWithCurrency(currency, cost, {{resource, quantity}}, place);
}

void ZoVOziviva::PurchaseWithCurrency(StoreCurrency currency, int cost, const Quantities& acquires, Place place) {
  const Resource paid = GetResourceFromCurrency(currency);
  // A currency with no matching resource drops the whole conversion, so a gain is not reported
  // without its price.
  if (paid != Resource::Unknown) ConvertResources({{paid, cost}}, acquires, place);
}

void ZoVOziviva::PurchaseDailyCard(StoreCurrency currency, int cost, int cardQuantity, Place place) {
  PurchaseWithCurrency(currency, cost, Resource::Card, cardQuantity, place);
}

void ZoVOziviva::OpenChest(const Chest& chest, Place place) {
  Quantities acquires;
  // Without a chest the conversion still reports one chest used up, with no gain. Negative gold is
  // raised to 0, which AddConvert then skips.
  if (chest) acquires = {{Resource::Gold, std::max(chest->gold, 0)}, {Resource::Card, CountCards(*chest)}};
  ConvertResources({{Resource::Chest, 1}}, acquires, place);
}

void ZoVOziviva::PurchaseChest(int gems, const Chest& chest, Place place) {
  PurchaseWithGem(gems, GetChestResources(chest, true), place);
}

void ZoVOziviva::ClaimStarChest(int stars, const Chest& chest, Place place) {
  ConvertResources({{Resource::StarChest, stars}}, GetChestResources(chest, false), place);
}

// Lists only what the chest really holds, plus the chest itself on request. Picks worth 3 cards,
// 50 gold and no gems give Card 3 and Gold 50, followed by Chest 1 if `addRawChestResource` is
// set. For a null chest the list is empty or holds just that last entry.
ZoVOziviva::Quantities ZoVOziviva::GetChestResources(const Chest& chest, bool addRawChestResource) {
  Quantities resources;
  if (chest) {
    if (!chest->picks.empty()) resources.push_back({Resource::Card, CountCards(*chest)});
    if (chest->gold > 0) resources.push_back({Resource::Gold, chest->gold});
    if (chest->gems > 0) resources.push_back({Resource::Gem, chest->gems});
  }
  if (addRawChestResource) resources.push_back({Resource::Chest, 1});
  return resources;
}

}  // namespace game
