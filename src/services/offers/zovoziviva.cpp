/*
 * Starts the offer service on consent and connects its push and offer events to this object. Init
 * does the one-time setup; later changes of consent go through SetGdprConsent, which adds or drops
 * the subscriptions without starting the service again. The enabled flag follows consent, while
 * the initialized flag records that setup has run.
 */
#include "services/offers/zovoziviva.h"

#include "foundation/core/log.h"
#include "platform/services/app_services.h"
#include "services/appservices/app_services_manager.h"

namespace game {

void ZoVOziviva::Init(bool gdprConsent, bool advertisingIdConsent) {
  if (initialized) return;
  Log::d("[ZoVOziviva] Init(GdprConsent:%@)", gdprConsent);
  enabled = gdprConsent;
  // Returning before initialized is set leaves the way open for a later consent to run the full
  // setup.
  if (!enabled) return Log::d("[ZoVOziviva] The service is disabled");

  service.Initialize(service.CurrentStoreName(), !advertisingIdConsent);
  service.RegisterForPush();
  Register();
  ConnectPushToken();
  initialized = true;
}

void ZoVOziviva::SetGdprConsent(bool gdprConsent, bool advertisingIdConsent) {
  Log::d("[ZoVOziviva] setGdprConsent(%@)", gdprConsent);
  if (gdprConsent == enabled) return;
  // Both flags start false, so getting here uninitialized means that consent has just been given.
  if (!initialized) return Init(gdprConsent, advertisingIdConsent);
  enabled = gdprConsent;
  Log::d("[ZoVOziviva] The service is %@", enabled ? "re-enabled" : "disabled");
  enabled ? Register() : Unregister();
}

void ZoVOziviva::Register() {
  service.SetPushEnabled(true);
  // Collecting the subscriptions lets Unregister end them together; registering again after that
  // does not double the handlers.
  subscriptions += service.OnPushDelivered.Add(this, &ZoVOziviva::OnPushDelivered);
  subscriptions += service.OnOfferAppeared.Add(this, &ZoVOziviva::OnOfferAppeared);
  subscriptions += service.OnOfferDisappeared.Add(this, &ZoVOziviva::OnOfferDisappeared);
}

void ZoVOziviva::Unregister() {
  service.SetPushEnabled(false);
  subscriptions.Reset();
}

void ZoVOziviva::ConnectPushToken() {
  AppServicesManager& push = AppServicesManager::Instance();
  Log::d("[ZoVOziviva] AppServicesManager is ready: %@", push.IsReady());
  // The token may have arrived before this call, in which case it is sent at once; otherwise the
  // listener sends it on arrival.
  if (push.IsReady() && !push.Token().empty()) return UpdateFCMToken(push.Token());
  push.TokenReceived.Listen(this, [this, &push] {
    Log::d("[ZoVOziviva] Received a registration token");
    UpdateFCMToken(push.Token());
  });
}

void ZoVOziviva::UpdateFCMToken(const std::string& token) { service.UpdatePushToken(token, "fcm"); }

void ZoVOziviva::OnPushDelivered(const platform::CampaignPush& push) {
  if (!enabled) return Log::d("[ZoVOziviva] Push ignored: \"%@\"", push.title);
  Log::d("[ZoVOziviva] Push delivered: \"%@\"", push.title);
  // The service hears of a reaction only while consent holds; an ignored push returns above.
  service.CampaignReacted(push.campaignId);
}

}  // namespace game
