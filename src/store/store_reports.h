#pragma once

#include "model/fwd.h"

namespace game {
class BoosterProduct;
class CardPack;
class ChestProduct;
class GoldPack;
}  // namespace game

/// What analytics and the offer service are told of the store's sales. An index is the product's place in its grid.
namespace game::StoreReports {

void GoldPackBought(int index, const GoldPack& pack);
void ChestBought(int index, const ChestProduct& chest, const model::ChestOpenResult& result);
/// A pack that has no place among the first three is reported by its boosters alone.
void BoosterPackBought(int index, const BoosterProduct& product);
/// Before it is paid; `item` is "Infinite" or "Refill".
void EnergyBought(const char* item, int diamonds);
void DailyGiftClaimed(const CardPack& pack);
void DailyCardsBought(const CardPack& pack, int cards, int price);
void PouchOpened(const model::ChestOpenResult& result);

}  // namespace game::StoreReports
