/*
 * Sorts the service's offers into new, active and outdated ones and switches the matching in-game
 * deals on and off. The service's callbacks only move records between the maps; the deals change
 * later, when UpdateInAppSpecialOffer or RefreshOffers runs. Activation leaves one active offer
 * per resource, the one that ends last.
 */
#include <algorithm>

#include "foundation/config/config.h"
#include "foundation/core/date_time_extensions.h"
#include "foundation/core/log.h"
#include "services/offers/offer_deals.h"
#include "services/offers/zovoziviva.h"

namespace game {
namespace {

using platform::ServiceOffer;

// The product belongs to the key, so one offer id with two products makes two records.
std::string KeyOf(const ServiceOffer& offer) { return offer.id + offer.product; }

std::string ToLongString(const ServiceOffer& offer) {
  using DateTimeExtensions::ToTimeStampString;
  return engine::Format(
      R"(id:"{0}" product:"{1}" countFactor:{2:F3} priceFactor:{3:F3} finishedAt:"{4}" activatedAt:"{5}" redeemable={6})",
      offer.id, offer.product, offer.countFactor, offer.priceFactor, ToTimeStampString(offer.finishedAt),
      ToTimeStampString(offer.activatedAt), offer.redeemable);
}

}  // namespace

void ZoVOziviva::OnOfferAppeared(const ServiceOffer& offer) {
  // While the service is disabled an offer is dropped, not kept for later.
  if (!enabled) return Log::d("[ZoVOziviva] Offer ignored: %@", ToLongString(offer));
  Log::d("[ZoVOziviva] Offer appeared: %@", ToLongString(offer));
  const Resource resource = GetResourceId(offer.product);
  // An offer that appears again before it was activated replaces its waiting record.
  if (resource != Resource::Unknown) newOffers[KeyOf(offer)] = {resource, offer};
}

void ZoVOziviva::OnOfferDisappeared(const ServiceOffer& offer) {
  Log::d("[ZoVOziviva] Offer disappeared: %@", ToLongString(offer));
  if (GetResourceId(offer.product) == Resource::Unknown) return;
  // The new offers come last, so that their record is the one kept when both maps have the key.
  for (OfferMap* offers : {&activeOffers, &newOffers}) {
    // The braces copy the record into a list first. TransferOffers erases the map entry that
    // `known` points to and could not read it afterwards.
    if (const ResourceSpecialOffer* known = offers->Find(KeyOf(offer)))
      TransferOffers(*offers, outdatedOffers, {*known});
  }
}

void ZoVOziviva::UpdateInAppSpecialOffer() {
  // Special offers are saved, but the service's offer behind one is not.
  if (!std::exchange(firstUpdateInAppSpecialDone, true)) DeactivateInAppSpecial(Config::InAppSpecial1);
  for (const OfferDeal& deal : OfferDeal::All()) {
    const OfferList outdated = GetOutdatedOffers(deal.resource);
    if (outdated.empty()) continue;
    // Forgetting the records here keeps the next update from deactivating the deal again.
    RemoveOffers(outdatedOffers, outdated);
    deal.Deactivate();
  }
  // Must come after the loop: a new offer for the same resource would otherwise be activated and
  // then switched off along with the outdated one.
  SetNewOffersActive();
}

void ZoVOziviva::RefreshOffers() {
  // The active map is emptied before the offers are activated again. If they stayed, MakeRoomFor
  // would find each one already in force with the same end and refuse it.
  for (const auto& [key, offer] : std::exchange(activeOffers, {})) newOffers[key] = offer;
  SetNewOffersActive();
}

void ZoVOziviva::SetNewOffersActive() {
  // Takes the whole map at once, so an offer refused below is gone and is not tried again at the
  // next call.
  for (const auto& [key, offer] : std::exchange(newOffers, {})) {
    const OfferDeal* deal = OfferDeal::For(offer.Resource);
    // MakeRoomFor has to be the last test because it removes the offer in force; an offer the deal
    // does not accept must not push that one out.
    if (!deal || !deal->Accepts(offer.SpecialOffer) || !MakeRoomFor(offer)) continue;
    activeOffers[key] = offer;
    deal->Activate(offer.SpecialOffer);
  }
}

bool ZoVOziviva::MakeRoomFor(const ResourceSpecialOffer& offer) {
  const OfferList inForce = GetActiveOffers(offer.Resource);
  // The later end wins, and a tie keeps the old offer. With one in force until 18:00, a new one
  // until 18:00 is refused and one until 20:00 replaces it. Looking at the first is enough, as
  // activation leaves no more than one per resource.
  if (!inForce.empty() && inForce.front().SpecialOffer.finishedAt >= offer.SpecialOffer.finishedAt) return false;
  RemoveOffers(activeOffers, inForce);
  return true;
}

bool ZoVOziviva::IsInAppSpecial(Resource resource) {
  // Relies on the in-app specials standing next to each other in the enum.
  return resource >= Resource::InAppSpecial1 && resource <= Resource::InAppSpecial3;
}

ZoVOziviva::OfferList ZoVOziviva::OffersFor(const OfferMap& offers, Resource resource) {
  OfferList found;
  for (const auto& [key, offer] : offers) {
    if (offer.Resource == resource) found.push_back(offer);
  }
  return found;
}

void ZoVOziviva::RemoveOffers(OfferMap& offers, const OfferList& records) {
  for (const ResourceSpecialOffer& record : records) offers.erase(KeyOf(record.SpecialOffer));
}

void ZoVOziviva::TransferOffers(OfferMap& from, OfferMap& to, const OfferList& records) {
  RemoveOffers(from, records);
  for (const ResourceSpecialOffer& record : records) to[KeyOf(record.SpecialOffer)] = record;
}

}  // namespace game
