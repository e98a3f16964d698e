/*
 * A store page without a screen: making one puts it in Screens::store, and the code under test
 * then sets, applies and resets deals on it while the test reads deals and applied.
 */
#pragma once

#include <array>
#include <vector>

#include "model/screens.h"
#include "store/store_deal.h"

namespace test {

/// Stands in for the store's page, with one row of slots for every kind of deal.
struct StorePage : game::model::IStorePage, engine::Tracked {
  StorePage() { game::model::Screens::store = {this, *this}; }

  void PresentAllOffers(bool) override {}
  bool CanSellSpecialEnergyPack() const override { return true; }
  // The kind is ignored, so deals of two kinds with the same index share a slot. An index outside
  // the array throws from at().
  void SetDeal(DealKind, int index, std::shared_ptr<game::StoreDeal> deal) override { deals.at(index) = deal; }
  std::shared_ptr<game::StoreDeal> GetDeal(DealKind, int index) const override { return deals.at(index); }
  void applyGoldDeal(int index, float, float) override { applied.push_back(index); }
  void applyChestDeal(int, float, float) override {}
  void applyBoosterDeal(int, float, float) override {}
  void applyDiamondDeal(int index, float) override { applied.push_back(index); }
  void resetGoldDeal(int index) override { deals.at(index) = nullptr; }
  void resetChestDeal(int index) override { deals.at(index) = nullptr; }
  void resetBoosterDeal(int index) override { deals.at(index) = nullptr; }
  void resetDiamondDeal(int index) override { deals.at(index) = nullptr; }

  std::array<std::shared_ptr<game::StoreDeal>, SlotsPerKind> deals;
  // Indexes of applied gold and diamond deals in call order, without their kind; chest and booster
  // deals leave no trace.
  std::vector<int> applied;
};

}  // namespace test
