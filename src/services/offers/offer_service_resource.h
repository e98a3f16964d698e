#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum.h"

namespace game {

enum class StoreCurrency;

/// What the offer service hears of and makes offers for.
enum class OfferServiceResource {
  DailyCard,
  DailyGift,
  FreePouch,
  Chest,
  Gem,
  Gold,
  Card,
  SpinWheel,
  SpinWheel2,
  StarChest,
  Energy,
  Booster,
  Hero,
  InAppItem2,
  InAppItem3,
  InAppItem4,
  InAppSpecial1,
  InAppSpecial2,
  InAppSpecial3,
  InAppExtraHeart,
  InAppExtraMaxEnergy,
  InAppSpecialEnergyPack,
  GoldPack1,
  GoldPack2,
  GoldPack3,
  GoldPack4,
  Chest1,
  Chest2,
  Chest3,
  Booster1,
  Booster2,
  Booster3,
  Unknown
};

enum class OfferServicePlace { Shop, Map, Match };

// The service's names. What has none gives an empty text, or `Unknown`, and a warning.
/// `Unknown` itself gives no warning.
std::string GetResourceName(OfferServiceResource resource);
OfferServiceResource GetResourceId(std::string_view resourceName);
std::string GetPlaceName(OfferServicePlace place);

OfferServiceResource GetResourceFromCurrency(StoreCurrency currency);

}  // namespace game
