/*
 * Applies timed deals to the store's gold, chests, boosters and diamonds, and takes them off
 * again. The provider holds both the products and the deal slots, so nothing here has an effect
 * before it exists. An apply method takes its label from the slot, so `SetDeal` has to come first.
 * Each apply and reset ends in `DealChanged`, which redraws what shows the product.
 * `RefreshDealTimers` updates the countdowns and resets the deals that have run out.
 */
#include "foundation/core/utils.h"
#include "store/page/product_presenter.h"
#include "store/page/store_view.h"
#include "ui/widgets/grid_view.h"

namespace game {

using enum StoreView::DealKind;

namespace {

/// Null when the catalogue is not loaded, or has no such product.
template <class T>
T* Pick(const model::Shared<GameProductProvider>& provider, GameProductProvider::List<T> GameProductProvider::* list,
        int index) {
  // `list` points to a member, so one function serves all four product lists. The list goes on
  // owning the product: don't keep the pointer across a reload.
  if (!provider) return nullptr;
  const auto& products = (*provider).*list;
  return index >= 0 && index < std::ssize(products) ? products[index].get() : nullptr;
}

/// In single precision: 60 at 0.8 is 48, and would be 49 in double.
int ScaledUp(int value, float factor) { return engine::CeilToInt(static_cast<float>(value) * factor); }

// Gives only what the deal adds, not the whole reward: 10 to 20 at 1.5 gives 5 to 10, and a factor
// of 1 gives zero.
IntRange BonusOn(IntRange range, float rewardFactor) {
  return {ScaledUp(range.from, rewardFactor - 1), ScaledUp(range.to, rewardFactor - 1)};
}

bool IsSlot(int index) { return index >= 0 && index < StoreView::SlotsPerKind; }

}  // namespace

StoreView::DealSlots* StoreView::Deals(DealKind kind) const {
  if (!productProvider) return nullptr;
  GameProductProvider& products = *productProvider;
  // The array must follow the order of the `DealKind` values, since the kind is used as the index.
  // A value past the fourth makes `at` throw.
  return std::array{&products.goldDeal, &products.chestDeal, &products.boosterDeal, &products.diamondDeal}.at(
      static_cast<std::size_t>(kind));
}

std::shared_ptr<StoreDeal> StoreView::GetDeal(DealKind kind, int index) const {
  return productProvider && IsSlot(index) ? Deals(kind)->at(index) : nullptr;
}

void StoreView::SetDeal(DealKind kind, int index, std::shared_ptr<StoreDeal> deal) {
  if (productProvider && IsSlot(index)) Deals(kind)->at(index) = std::move(deal);
}

std::string StoreView::DealLabel(DealKind kind, int index, float rewardFactor) const {
  const auto deal = GetDeal(kind, index);
  if (!deal) return "";
  // A reward factor of exactly 1 means that only the price changes, so the label shows the price
  // text. Otherwise the reward text wins, even if the price changes too.
  return rewardFactor == 1 ? deal->priceFactor : deal->rewardFactor;
}

void StoreView::DealChanged(DealKind kind) const {
  if (!productProvider) return;
  Grid(kind).ReloadData();
  if (model::Screens::tabBar) model::Screens::tabBar->UpdateTabNotifications();
  // The callback may be empty here, as `onPopupDismissed` clears it.
  refreshOpenPopup();
}

// Reward and price are both worked out from the original values, so applying a deal again does not
// compound it: 100 gold at 1.5 is 150 each time. Both round up, so a price of 25 at 0.5 becomes
// 13.
void StoreView::applyGoldDeal(int index, float rewardFactor, float priceFactor) {
  if (GoldPack* pack = Pick(productProvider, &GameProductProvider::GoldPacks, index)) {
    pack->EarnedGold = ScaledUp(pack->OriginalEarnedGold, rewardFactor);
    pack->DiamondCost = ScaledUp(pack->OriginalDiamondCost, priceFactor);
    pack->SpecialOfferPercentText = DealLabel(Gold, index, rewardFactor);
  }
  DealChanged(Gold);
}

void StoreView::applyChestDeal(int index, float rewardFactor, float priceFactor) {
  if (productProvider) {
    productProvider->ResetChestProduct(index, ChestIsland(), {this, [this] { ChestsGridView->ReloadData(); }});
  }
  // Looked up only after the reset above, so the deal is written to the product that the reset
  // leaves in the list.
  if (ChestProduct* chest = Pick(productProvider, &GameProductProvider::ChestProducts, index)) {
    // A chest's price is the only one that is rounded down.
    chest->DiamondCost = static_cast<int>(static_cast<float>(chest->OriginalDiamondCost) * priceFactor);
    // The chest's definition stays untouched; the deal's extra goes into separate bonus ranges.
    chest->BonusGold = BonusOn(chest->Definition->gold, rewardFactor);
    chest->BonusCommonCards = BonusOn(chest->Definition->commonCards, rewardFactor);
    chest->SpecialOfferPercentText = DealLabel(Chest, index, rewardFactor);
  }
  DealChanged(Chest);
}

void StoreView::applyBoosterDeal(int index, float rewardFactor, float priceFactor) {
  if (BoosterProduct* pack = Pick(productProvider, &GameProductProvider::StoreBoosterProducts, index)) {
    pack->Amount = ScaledUp(pack->OriginalAmount, rewardFactor);
    pack->DiamondCost = ScaledUp(pack->OriginalDiamondCost, priceFactor);
    pack->SpecialOfferPercentText = DealLabel(Booster, index, rewardFactor);
  }
  DealChanged(Booster);
}

// Unlike the other kinds, this one starts from the current amount and notes the surplus for
// `resetDiamondDeal` to subtract. 100 diamonds at 1.5 leave 100 as the original, 150 earned and 50
// additional.
void StoreView::applyDiamondDeal(int index, float rewardFactor) {
  if (DiamondPack* pack = Pick(productProvider, &GameProductProvider::DiamondPacks, index)) {
    pack->OriginalEarnedDiamonds = pack->EarnedDiamonds;
    pack->EarnedDiamonds = ScaledUp(pack->OriginalEarnedDiamonds, rewardFactor);
    pack->SpecialOfferAdditionalDiamonds = pack->EarnedDiamonds - pack->OriginalEarnedDiamonds;
    pack->SpecialOfferPercentText = DealLabel(Diamond, index, rewardFactor);
  }
  DealChanged(Diamond);
}

void StoreView::resetGoldDeal(int index) {
  if (GoldPack* pack = Pick(productProvider, &GameProductProvider::GoldPacks, index)) {
    pack->EarnedGold = pack->OriginalEarnedGold;
    pack->DiamondCost = pack->OriginalDiamondCost;
    SetDeal(Gold, index, nullptr);
  }
  DealChanged(Gold);
}

// Writes no price or bonus back itself, but relies on `ResetChestProduct` for that. The slot is
// emptied even if the index names no chest.
void StoreView::resetChestDeal(int index) {
  if (productProvider) {
    productProvider->ResetChestProduct(index, ChestIsland(), {this, [this] { ChestsGridView->ReloadData(); }});
  }
  SetDeal(Chest, index, nullptr);
  DealChanged(Chest);
}

void StoreView::resetBoosterDeal(int index) {
  if (BoosterProduct* pack = Pick(productProvider, &GameProductProvider::StoreBoosterProducts, index)) {
    pack->Amount = pack->OriginalAmount;
    pack->DiamondCost = pack->OriginalDiamondCost;
    SetDeal(Booster, index, nullptr);
  }
  DealChanged(Booster);
}

void StoreView::resetDiamondDeal(int index) {
  DiamondPack* pack = Pick(productProvider, &GameProductProvider::DiamondPacks, index);
  if (pack && pack->SpecialOfferAdditionalDiamonds != 0) {
    // The surplus is zeroed as it is subtracted, so a second reset takes nothing more away: 150
    // less 50 is 100, and stays 100.
    pack->EarnedDiamonds -= std::exchange(pack->SpecialOfferAdditionalDiamonds, 0);
    pack->OriginalEarnedDiamonds = pack->OriginalEarnedDiamondsWithoutSpecialOffer;
  }
  // Also a deal that added nothing leaves its slot, or its cell would count down from nothing for ever.
  if (pack) SetDeal(Diamond, index, nullptr);
  DealChanged(Diamond);
}

void StoreView::ShowDealTime(const ProductPresenter& cell, DealKind kind, int index) const {
  const auto deal = GetDeal(kind, index);
  cell.ShowDealTime(deal ? std::optional(Utils::FormatCountdownTime(deal->SecondsActive())) : std::nullopt);
}

// `reset` must be the reset method of the same kind, since it is called with this kind's index.
void StoreView::RefreshDealTimers(DealKind kind, void (StoreView::*reset)(int index)) {
  for (int index = 0; index < SlotsPerKind; ++index) {
    const auto deal = GetDeal(kind, index);
    // Fetched anew for each index, because a reset earlier in the loop reloads the grid.
    const auto cell = Grid(kind).ChildGridObjectForIndex(index);
    // A deal that has run out keeps its slot until its cell exists; only then is it reset.
    if (!deal || !cell) continue;
    if (deal->IsActive()) {
      ShowDealTime(*cell->Get<ProductPresenter>(), kind, index);
    } else {
      (this->*reset)(index);
    }
  }
}

}  // namespace game
