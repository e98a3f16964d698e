/*
 * Gives the player time-limited offers and store deals, and points the interface at them. Special
 * offers go through RenewOffer, which keeps them in the player's Offers by product, while gold,
 * chest, booster and gem deals are set and applied on the store page itself. Both label their
 * bonus with the same text helper and end by updating the tab bar, if there is one. Without a
 * store page the deals are dropped, but a plain special offer is still recorded.
 */
#include <algorithm>

#include "foundation/core/log.h"
#include "foundation/core/utils.h"
#include "model/player_manager.h"
#include "model/screens.h"
#include "store/store_deal.h"

namespace game::model {

namespace {

using DealKind = IStorePage::DealKind;
using ApplyDeal = void (IStorePage::*)(int index, float rewardFactor, float priceFactor);

// A factor of exactly 1 means no bonus and gives an empty label.
std::string BonusText(float rewardFactor) {
  return rewardFactor == 1 ? ""
                           : engine::Format("+{0}<size=60%>%</size>", Utils::BonusMultiplierToPercent(rewardFactor));
}

// Turns the price factor into the discount: 0.75 gives (1 - 0.75) * 100, shown as -25%. Rounding
// hides float error, and a factor of exactly 1 gives no label.
std::string PriceText(float priceFactor) {
  return priceFactor == 1 ? "" : engine::Format("-{0}<size=60%>%</size>", engine::RoundToInt((1 - priceFactor) * 100));
}

void PointToStore() {
  if (!Screens::tabBar) return;
  Screens::tabBar->UpdateTabNotifications();
  Screens::tabBar->ShowSpecialOfferOverlay();
}

void PresentOffers() {
  if (Screens::store) Screens::store->PresentAllOffers(true);
  PointToStore();
}

std::shared_ptr<StoreDeal> MakeDeal(std::int64_t duration, StoreOfferReason reason, float rewardFactor,
                                    float priceFactor) {
  // A negative duration counts as 0.
  const auto deal = std::make_shared<StoreDeal>(std::max<std::int64_t>(duration, 0));
  deal->rewardFactor = BonusText(rewardFactor);
  deal->priceFactor = PriceText(priceFactor);
  deal->Reason = reason;
  return deal;
}

// Shared path of the gold, chest and booster deals; `apply` is the page's method for that kind,
// called once for each slot.
void GiveDeal(const char* name, DealKind kind, ApplyDeal apply, std::int64_t duration, StoreOfferReason reason,
              float rewardFactor, float priceFactor, int index) {
  Log::d("%@(duration:%@, reason:%@, rewardFactor:%@, priceFactor:%@)", name, duration, reason, rewardFactor,
         priceFactor);
  if (!Screens::store) return;
  const auto deal = MakeDeal(duration, reason, rewardFactor, priceFactor);
  // AllSlots widens the range to 0 through SlotsPerKind - 1, while another index makes first and
  // last equal, so both loops run once.
  const int first = index == PlayerManager::AllSlots ? 0 : index;
  const int last = index == PlayerManager::AllSlots ? IStorePage::SlotsPerKind - 1 : index;
  // The slots share one deal object, and each has it set before `apply` runs on the first.
  for (int slot = first; slot <= last; ++slot) Screens::store->SetDeal(kind, slot, deal);
  for (int slot = first; slot <= last; ++slot) std::invoke(apply, *Screens::store, slot, rewardFactor, priceFactor);
  PointToStore();
}

}  // namespace

// Replaces the product's offer without shortening it: a request for 3600 seconds while the earlier
// offer reports 5000 gives 5000. The reasons of both are combined, but gems and label come from
// the new request alone.
Shared<StoreOffer> PlayerManager::RenewOffer(const std::string& product, std::int64_t duration, StoreOfferReason reason,
                                             float rewardFactor, int gems) {
  // Find can yield an entry that holds a null offer, hence the second test.
  if (const auto* earlier = player->Offers.Find(product); earlier && *earlier) {
    duration = std::max(duration, (*earlier)->SecondsActive());
    reason |= (*earlier)->Reason;
  }
  const auto offer = Make<StoreOffer>(duration);
  offer->PricingTier = 1;
  offer->ReducedBy = BonusText(rewardFactor);
  // Rounds up in the player's favour: 15 gems at 1.5 are 22.5 and become 23.
  offer->RewardGems = engine::CeilToInt(static_cast<float>(gems) * rewardFactor);
  offer->Reason = reason;
  return player->Offers[product] = offer;
}

void PlayerManager::GiveSpecialOffer(std::int64_t duration, StoreOfferReason reason, float rewardFactor) {
  Log::d("GiveSpecialOffer(duration:%@, reason:%@, rewardFactor:%@)", duration, reason, rewardFactor);
  // The offer returned is the one held in the player's Offers, so the chest set on it afterwards
  // belongs to the stored offer too.
  const auto offer = RenewOffer(Config::InAppSpecial1, duration, reason, rewardFactor, Config::SpecialOfferGems);
  // The chest of the island after the player's.
  offer->RewardChestID = Config::FirstEpicChestID + LastUnlockedIsland();
  PresentOffers();
}

void PlayerManager::GiveSpecialOfferEnergyPack(std::int64_t duration, StoreOfferReason reason, float rewardFactor) {
  // Unlike GiveSpecialOffer, this needs the store page, which decides whether the pack can be
  // sold.
  if (!Screens::store || !Screens::store->CanSellSpecialEnergyPack()) return;
  Log::d("GiveSpecialOfferEnergyPack(duration:%@, reason:%@, rewardFactor:%@)", duration, reason, rewardFactor);
  // Once ExtraMaxEnergy has reached its cap, the pack is given the alternative amount of gems.
  const bool addsEnergy = player->ExtraMaxEnergy < Config::MaxExtraEnergy;
  RenewOffer(Config::InAppSpecialEnergyPack, duration, reason, rewardFactor,
             addsEnergy ? Config::SpecialEnergyPackGems : Config::SpecialEnergyPackAlternativeGems);
  PresentOffers();
}

void PlayerManager::GiveGoldDeal(std::int64_t duration, StoreOfferReason reason, float rewardFactor, float priceFactor,
                                 int index) {
  GiveDeal("GiveGoldDeal", DealKind::Gold, &IStorePage::applyGoldDeal, duration, reason, rewardFactor, priceFactor,
           index);
}

void PlayerManager::GiveChestDeal(std::int64_t duration, StoreOfferReason reason, float rewardFactor, float priceFactor,
                                  int index) {
  GiveDeal("GiveChestDeal", DealKind::Chest, &IStorePage::applyChestDeal, duration, reason, rewardFactor, priceFactor,
           index);
}

void PlayerManager::GiveBoosterDeal(std::int64_t duration, StoreOfferReason reason, float rewardFactor,
                                    float priceFactor, int index) {
  GiveDeal("GiveBoosterDeal", DealKind::Booster, &IStorePage::applyBoosterDeal, duration, reason, rewardFactor,
           priceFactor, index);
}

void PlayerManager::GiveGemDeal(int inAppIndex, std::int64_t duration, StoreOfferReason reason, float rewardFactor) {
  Log::d("GiveGemDeal(duration:%@, reason:%@, rewardFactor:%@)", duration, reason, rewardFactor);
  if (!Screens::store) return;
  // Clears the slot's former deal before the new one is set and applied.
  Screens::store->resetDiamondDeal(inAppIndex);
  // A price factor of 1 leaves the price label empty, as gem deals change only the reward.
  Screens::store->SetDeal(DealKind::Diamond, inAppIndex, MakeDeal(duration, reason, rewardFactor, 1));
  Screens::store->applyDiamondDeal(inAppIndex, rewardFactor);
  PointToStore();
}

}  // namespace game::model
