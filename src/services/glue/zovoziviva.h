#pragma once

#include <optional>

#include "model/chest_open_result.h"

namespace game {

enum class OfferServicePlace { Shop, Map, Match };

// SEAM
class ZoVOziviva {
 public:
  using Chest = std::optional<model::ChestOpenResult>;

  void ClaimStarChest(int /*stars*/, const Chest&, OfferServicePlace) {}
  void ClaimDailyGift(int /*diamonds*/, int /*gold*/, bool /*boosters*/, const Chest&, OfferServicePlace) {}
  void ClaimSpinWheel(bool /*secondSpin*/, int /*gems*/, int /*gold*/, int /*energy*/, int /*cards*/, int /*boosters*/,
                      const Chest&, OfferServicePlace) {}
};

}  // namespace game
