/*
 * Runs every announced offer as a routine of its own, from appearance to withdrawal. Initialize
 * announces the offers listed in the settings, and Announce can add more at any time, so several
 * may be active together. The remaining calls are recorded, and SetPushEnabled also decides
 * whether an offer's push is delivered.
 */
#include "platform/services/local/local_offer_service.h"

#include "engine/core/clock.h"

namespace platform {
namespace {

engine::Wait UntilUtc(engine::DateTime moment) {
  return engine::Until([moment] { return engine::Clock::UtcNow() >= moment; });
}

}  // namespace

OfferService& OfferService::Get() { return LocalOfferService::Instance(); }

void LocalOfferService::Offer::BindJson(engine::JsonFields& fields) {
  fields("id", id);
  fields("product", product);
  fields("countFactor", countFactor);
  fields("priceFactor", priceFactor);
  fields("startsAfter", startsAfter);
  fields("lasts", lasts);
  fields("push", push);
}

void LocalOfferService::Initialize(const std::string& storeName, bool nonPersonalized) {
  Record("initialize for {0}, non-personalised {1}", storeName, nonPersonalized);
  for (const Offer& offer : settings.list) Announce(offer);
}

void LocalOfferService::SetPushEnabled(bool enabled) {
  pushEnabled = enabled;
  Record("push {0}", enabled);
}

void LocalOfferService::UpdatePushToken(const std::string& /*token*/, const std::string& provider) {
  Record("token from {0}", provider);
}

void LocalOfferService::ReportConversion(const Conversion& amounts, const std::string& place) {
  Record("conversion at {0} {1}", place, engine::ToJson(amounts));
}

// Takes the offer by value because the routine outlives the call that started it. With startsAfter
// 10 and lasts 60, the offer appears 10 seconds after the start and disappears at 70.
engine::Routine LocalOfferService::Run(Offer planned) {
  const engine::DateTime start = engine::Clock::UtcNow().AddSeconds(planned.startsAfter);
  const ServiceOffer offer{.id = planned.id,
                           .product = planned.product,
                           .countFactor = planned.countFactor,
                           .priceFactor = planned.priceFactor,
                           .finishedAt = start.AddSeconds(planned.lasts),
                           .activatedAt = start,
                           .redeemable = true};
  co_await UntilUtc(offer.activatedAt);
  // The switch is read when the offer appears, so pushes enabled while it was waiting still count.
  // The push goes out before the offer itself is announced.
  if (pushEnabled && !planned.push.empty()) OnPushDelivered.Raise({offer, offer.id, planned.push, offer.product});
  OnOfferAppeared.Raise(offer);
  co_await UntilUtc(offer.finishedAt);
  OnOfferDisappeared.Raise(offer);
}

}  // namespace platform
