/*
 * Ties service resources to places in the store through one table, and gives or withdraws the
 * deals there. Giving goes through the player manager, while withdrawing a slot's deal goes
 * through the store page. The two special products differ: their offers are kept with the player,
 * may have other reasons besides the service, and are therefore reduced or erased and then saved.
 * Activate does not repeat the test in Accepts, so a caller that wants it must ask first.
 */
#include "services/offers/offer_deals.h"

#include <algorithm>

#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "foundation/core/date_time_extensions.h"
#include "foundation/core/log.h"
#include "model/player_manager.h"
#include "model/screens.h"

namespace game {
namespace {

using model::IStorePage;
using model::Screens;
using model::StoreOfferReason;
using Kind = OfferDeal::Kind;
using Resource = OfferServiceResource;

constexpr int AllSlots = model::PlayerManager::AllSlots;
/// There are four gold packs, but the last has no slot, and so no timer that could end a deal on it.
constexpr int SlotCount = IStorePage::SlotsPerKind;
// The limit is inclusive: a special with 30 left is dropped, and one with 31 is kept.
constexpr std::int64_t OfferTeamExperienceDurationThreshold = 30;

// For searches by resource and takes the first match, so each resource needs a single row. The
// special rows leave the slot at 0, which their branches do not read. No gem row uses AllSlots,
// and DeactivateGemDeal relies on that by handling one slot.
constexpr OfferDeal Deals[] = {{Resource::InAppSpecial1, Kind::InAppSpecial},
                               {Resource::InAppSpecialEnergyPack, Kind::InAppSpecialEnergyPack},
                               {Resource::InAppItem2, Kind::Gem, 0},
                               {Resource::InAppItem3, Kind::Gem, 1},
                               {Resource::InAppItem4, Kind::Gem, 2},
                               {Resource::Gold, Kind::Gold, AllSlots},
                               {Resource::GoldPack1, Kind::Gold, 0},
                               {Resource::GoldPack2, Kind::Gold, 1},
                               {Resource::GoldPack3, Kind::Gold, 2},
                               {Resource::GoldPack4, Kind::Gold, 3},
                               {Resource::Chest1, Kind::Chest, 0},
                               {Resource::Chest2, Kind::Chest, 1},
                               {Resource::Chest3, Kind::Chest, 2},
                               {Resource::Booster1, Kind::Booster, 0},
                               {Resource::Booster2, Kind::Booster, 1},
                               {Resource::Booster3, Kind::Booster, 2},
                               {Resource::Chest, Kind::Chest, AllSlots},
                               {Resource::Booster, Kind::Booster, AllSlots}};

void ResetSlots(int slot, void (IStorePage::*reset)(int)) {
  if (!Screens::store) return;
  // Slot 1 resets index 1 alone, and AllSlots resets each index. A slot beyond the range, as for
  // the fourth gold pack, matches nothing.
  for (int i = 0; i < SlotCount; ++i) {
    if (slot == i || slot == AllSlots) (*Screens::store.*reset)(i);
  }
}

/// Only the pack whose offer went: the deals on the other packs belong to offers still in force.
void DeactivateGemDeal(int slot) {
  if (Screens::store && Screens::store->GetDeal(IStorePage::DealKind::Diamond, slot))
    Screens::store->resetDiamondDeal(slot);
}

/// Tells whether the offer is worth keeping for the team's level alone.
bool RemoveServiceShare(model::StoreOffer& offer) {
  // Reason is a set of flags, so equality means that the service is the sole reason, while HasAny
  // in the caller also lets mixed reasons through.
  if (offer.Reason == StoreOfferReason::OfferService) {
    Log::d("[ZoVOziviva] deactivate special - it came from the service only");
    return false;
  }
  const auto remaining = std::min<std::int64_t>(Config::SpecialOfferDuration, offer.SecondsActive());
  if (remaining <= OfferTeamExperienceDurationThreshold) {
    Log::d("[ZoVOziviva] deactivate special - PreviousReason:%@", offer.Reason);
    return false;
  }
  // With the service's flag gone, a later DeactivateInAppSpecial leaves this offer alone. The gems
  // return to the configured amount because the service may have raised them.
  offer.Reason &= ~StoreOfferReason::OfferService;
  offer.RewardGems = Config::SpecialOfferGems;
  Log::d("[ZoVOziviva] update special with Reason:%@ RewardGems:%@", offer.Reason, offer.RewardGems);
  return true;
}

}  // namespace

std::span<const OfferDeal> OfferDeal::All() { return Deals; }

const OfferDeal* OfferDeal::For(Resource resource) {
  const OfferDeal* found = std::ranges::find(Deals, resource, &OfferDeal::resource);
  // The pointer leads into the constant table, so it stays valid and the caller does not own it.
  return found == std::end(Deals) ? nullptr : found;
}

bool OfferDeal::Accepts(const platform::ServiceOffer& offer) const {
  const bool costsMoney = kind == Kind::Gem || kind == Kind::InAppSpecial || kind == Kind::InAppSpecialEnergyPack;
  // For a gem pack, a price factor of 0.8 with a count factor of 1 is refused, but with a count
  // factor of 1.5 it is accepted, and Activate then passes on the count alone. Gold at 0.8 is
  // accepted either way.
  return !costsMoney || offer.priceFactor == 1 || offer.countFactor != 1;
}

void OfferDeal::Activate(const platform::ServiceOffer& offer) const {
  const auto manager = GameManager::PlayerManager();
  const std::int64_t duration = DateTimeExtensions::SecondsTill(offer.finishedAt);
  // AllSlots has to be below SlotCount to pass this test, or the deals on a whole kind would be
  // turned away along with the fourth gold pack.
  if (!manager || duration <= 0 || slot >= SlotCount) return;

  constexpr StoreOfferReason Reason = StoreOfferReason::OfferService;
  // The limits keep a deal from doing harm: a count factor of 0.5 becomes 1, and a price factor of
  // 1.2 becomes 1.
  const float reward = std::max(offer.countFactor, 1.f);
  const float price = std::min(offer.priceFactor, 1.f);
  switch (kind) {
    case Kind::Gold: return manager->GiveGoldDeal(duration, Reason, reward, price, slot);
    case Kind::Chest: return manager->GiveChestDeal(duration, Reason, reward, price, slot);
    case Kind::Booster: return manager->GiveBoosterDeal(duration, Reason, reward, price, slot);
    case Kind::Gem: return manager->GiveGemDeal(slot, duration, Reason, reward);
    // The special offers are saved here explicitly; the branches for slots make no such call.
    case Kind::InAppSpecial: manager->GiveSpecialOffer(duration, Reason, reward); return manager->Save();
    case Kind::InAppSpecialEnergyPack:
      manager->GiveSpecialOfferEnergyPack(duration, Reason, reward);
      return manager->Save();
  }
}

void OfferDeal::Deactivate() const {
  switch (kind) {
    case Kind::Gold: return ResetSlots(slot, &IStorePage::resetGoldDeal);
    case Kind::Chest: return ResetSlots(slot, &IStorePage::resetChestDeal);
    case Kind::Booster: return ResetSlots(slot, &IStorePage::resetBoosterDeal);
    case Kind::Gem: return DeactivateGemDeal(slot);
    case Kind::InAppSpecial: return DeactivateInAppSpecial(Config::InAppSpecial1);
    case Kind::InAppSpecialEnergyPack: return DeactivateInAppSpecial(Config::InAppSpecialEnergyPack);
  }
}

void DeactivateInAppSpecial(const std::string& productId) {
  const auto manager = GameManager::PlayerManager();
  if (!manager) return;
  auto& offers = manager->Player()->Offers;
  const model::Shared<model::StoreOffer>* stored = offers.Find(productId);
  // An entry may be absent, null or owed to other reasons; in each case nothing is changed, saved
  // or shown again.
  if (!stored || !*stored || !HasAny((*stored)->Reason, StoreOfferReason::OfferService)) return;

  // The entry found above belongs to the map, so it must not be used after the erase. Saving
  // follows both outcomes, since a kept offer has changed too.
  if (!RemoveServiceShare(**stored)) offers.erase(productId);
  manager->Save();
  if (Screens::store) Screens::store->PresentAllOffers(true);
}

}  // namespace game
