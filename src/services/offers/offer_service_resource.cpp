/*
 * Translates resources and places to the names used with the offer service, and resource names
 * back again. One table serves both directions for resources, so a name added there works each
 * way. Failed lookups log a warning and return a neutral value instead of throwing.
 */
#include "services/offers/offer_service_resource.h"

#include "engine/core/ordered_map.h"
#include "foundation/config/config.h"
#include "foundation/core/log.h"
#include "store/products/card_pack.h"

namespace game {
namespace {

using Resource = OfferServiceResource;

// Names must be unique, because the reverse lookup returns the first match. Unknown is left out on
// purpose: it is the result of a failed lookup. The views own no text, so the Config names must be
// ready before this map is built and must outlive it.
const engine::OrderedMap<Resource, std::string_view> ResourceNames = {
    {Resource::DailyCard, "Daily Cards"},
    {Resource::DailyGift, "Daily Gifts"},
    {Resource::FreePouch, "Free Pouch"},
    {Resource::Chest, "Chests"},
    {Resource::Gem, "Gems"},
    {Resource::Gold, "Gold"},
    {Resource::Card, "Cards"},
    {Resource::SpinWheel, "Spin Wheel"},
    {Resource::SpinWheel2, "Spin Wheel Double"},
    {Resource::StarChest, "Star Chest"},
    {Resource::Energy, "Energy Purchase"},
    {Resource::Booster, "Boosters"},
    {Resource::Hero, "Heroes"},
    {Resource::InAppItem2, Config::InAppItem2},
    {Resource::InAppItem3, Config::InAppItem3},
    {Resource::InAppItem4, Config::InAppItem4},
    {Resource::InAppSpecial1, Config::InAppSpecial1},
    {Resource::InAppSpecial2, Config::InAppSpecial2},
    {Resource::InAppSpecial3, Config::InAppSpecial3},
    {Resource::InAppExtraHeart, Config::InAppExtraHeart},
    {Resource::InAppExtraMaxEnergy, Config::InAppExtraMaxEnergy},
    {Resource::InAppSpecialEnergyPack, Config::InAppSpecialEnergyPack},
    {Resource::GoldPack1, "Gold Pack 1"},
    {Resource::GoldPack2, "Gold Pack 2"},
    {Resource::GoldPack3, "Gold Pack 3"},
    {Resource::GoldPack4, "Gold Pack 4"},
    {Resource::Chest1, "Chest 1"},
    {Resource::Chest2, "Chest 2"},
    {Resource::Chest3, "Chest 3"},
    {Resource::Booster1, "Booster 1"},
    {Resource::Booster2, "Booster 2"},
    {Resource::Booster3, "Booster 3"}};

}  // namespace

std::string GetResourceName(Resource resource) {
  if (const std::string_view* name = ResourceNames.Find(resource)) return std::string(*name);
  // Unknown is a legitimate input here, for example from GetResourceFromCurrency, and so passes
  // quietly.
  if (resource != Resource::Unknown) Log::w("[ZoVOziviva] Unknown resource name for: %@", static_cast<int>(resource));
  return {};
}

Resource GetResourceId(std::string_view resourceName) {
  // The map is keyed by resource, so finding a name takes a scan. The comparison is exact: "gold"
  // does not find "Gold".
  for (const auto& [resource, name] : ResourceNames) {
    if (name == resourceName) return resource;
  }
  Log::w("[ZoVOziviva] Unknown resource id for: %@", resourceName);
  return Resource::Unknown;
}

std::string GetPlaceName(OfferServicePlace place) {
  switch (place) {
    case OfferServicePlace::Shop: return "shop";
    case OfferServicePlace::Map: return "map";
    case OfferServicePlace::Match: return "match";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  Log::w("[ZoVOziviva] Unknown place name for: %@", static_cast<int>(place));
  return {};
}

// A currency other than gold or diamonds gives Unknown without a warning.
Resource GetResourceFromCurrency(StoreCurrency currency) {
  if (currency == StoreCurrency::Gold) return Resource::Gold;
  return currency == StoreCurrency::Diamonds ? Resource::Gem : Resource::Unknown;
}

}  // namespace game
