#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/chest_open_result.h"
#include "platform/services/offer_service.h"
#include "services/core/singleton.h"
#include "services/offers/offer_service_resource.h"

namespace game {

/// The glue to the offer service. While the player consents, it reports the profile and every exchange of resources,
/// and turns the offers that come back into timed deals in the store.
class ZoVOziviva : public quenmark::core::ASingleton<ZoVOziviva> {
 public:
  using Resource = OfferServiceResource;
  using Place = OfferServicePlace;
  using Chest = std::optional<model::ChestOpenResult>;
  struct ResourceQuantity {
    OfferServiceResource Resource;
    int Quantity;
  };
  using Quantities = std::vector<ResourceQuantity>;
  struct ResourceSpecialOffer {
    OfferServiceResource Resource;
    platform::ServiceOffer SpecialOffer;
  };
  using OfferList = std::vector<ResourceSpecialOffer>;
  /// By an offer's identifier followed by its product.
  using OfferMap = engine::OrderedMap<std::string, ResourceSpecialOffer>;

  // Consent; the service starts only once it is given
  void Init(bool gdprConsent, bool advertisingIdConsent);
  void SetGdprConsent(bool gdprConsent, bool advertisingIdConsent);
  bool IsEnabled() const { return enabled; }

  // The profile
  void CreateProfile() { SendFullProfile(); }
  void SendFullProfile();

  // Exchanges
  void ConvertResources(const Quantities& consumes, const Quantities& acquires, Place place);
  void PurchaseWithGem(int gems, Resource resource, int quantity, Place place);
  void PurchaseWithGem(int gems, const Quantities& acquires, Place place);
  void PurchaseWithGold(int gold, Resource resource, int quantity, Place place);
  void PurchaseWithGold(int gold, const Quantities& acquires, Place place);
  void PurchaseWithCurrency(StoreCurrency currency, int cost, Resource resource, int quantity, Place place);
  void PurchaseWithCurrency(StoreCurrency currency, int cost, const Quantities& acquires, Place place);
  void PurchaseDailyCard(StoreCurrency currency, int cost, int cardQuantity, Place place);
  void OpenChest(const Chest& chest, Place place);
  void PurchaseChest(int gems, const Chest& chest, Place place);
  void ClaimStarChest(int stars, const Chest& chest, Place place);
  static Quantities GetChestResources(const Chest& chest, bool addRawChestResource);

  // Gifts cost nothing, so they are no exchange and the service is not told of them
  void ClaimDailyCurrency(StoreCurrency, int /*acquiredQuantity*/, Place) {}
  void ClaimFreePouch(const Chest&, Place) {}
  void ClaimDailyGift(int /*gems*/, int /*gold*/, int /*boosters*/, const Chest&, Place) {}
  void ClaimSpinWheel(bool /*secondSpin*/, int /*gems*/, int /*gold*/, int /*energy*/, int /*cards*/, int /*boosters*/,
                      const Chest&, Place = Place::Map) {}

  // Offers; at most one is in force for each resource
  /// Withdraws the deals of offers that have gone, and makes deals of the new ones.
  void UpdateInAppSpecialOffer();
  /// Applies the offers in force again.
  void RefreshOffers();
  OfferList GetNewOffers(Resource resource) const { return OffersFor(newOffers, resource); }
  OfferList GetActiveOffers(Resource resource) const { return OffersFor(activeOffers, resource); }
  OfferList GetOutdatedOffers(Resource resource) const { return OffersFor(outdatedOffers, resource); }
  static bool IsInAppSpecial(Resource resource);

 private:
  void Register();
  void Unregister();
  void ConnectPushToken();
  void UpdateFCMToken(const std::string& token);
  void OnPushDelivered(const platform::CampaignPush& push);

  void OnOfferAppeared(const platform::ServiceOffer& offer);
  void OnOfferDisappeared(const platform::ServiceOffer& offer);
  void SetNewOffersActive();
  /// Ends the offer in force for the same resource, unless that lasts at least as long.
  bool MakeRoomFor(const ResourceSpecialOffer& offer);
  static OfferList OffersFor(const OfferMap& offers, Resource resource);
  static void RemoveOffers(OfferMap& offers, const OfferList& records);
  static void TransferOffers(OfferMap& from, OfferMap& to, const OfferList& records);

  platform::OfferService& service = platform::OfferService::Get();
  bool initialized = false;
  bool enabled = false;
  engine::Subscriptions subscriptions;

  bool firstUpdateInAppSpecialDone = false;
  OfferMap newOffers;
  OfferMap activeOffers;
  OfferMap outdatedOffers;
};

}  // namespace game
