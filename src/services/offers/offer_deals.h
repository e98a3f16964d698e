#pragma once

#include <span>
#include <string>

#include "platform/services/offer_service.h"
#include "services/offers/offer_service_resource.h"

namespace game {

/// The place in the store that the offers for one resource apply to.
struct OfferDeal {
  enum class Kind { Gold, Chest, Booster, Gem, InAppSpecial, InAppSpecialEnergyPack };

  /// In the order in which deals are withdrawn.
  static std::span<const OfferDeal> All();
  /// Null for a resource that the store has no deal on.
  static const OfferDeal* For(OfferServiceResource resource);

  /// What is paid for in money can only give more, not cost less.
  bool Accepts(const platform::ServiceOffer& offer) const;
  /// An offer that is over gives no deal, and none makes a product worse.
  void Activate(const platform::ServiceOffer& offer) const;
  /// Without the store page, a slot's deal is left to its own timer.
  void Deactivate() const;

  OfferServiceResource resource;
  Kind kind;
  /// Or `PlayerManager::AllSlots`.
  int slot = 0;
};

/// Takes the service's share out of the saved special offer for a store product.
void DeactivateInAppSpecial(const std::string& productId);

}  // namespace game
