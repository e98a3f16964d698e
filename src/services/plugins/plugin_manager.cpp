/*
 * Starts the outside services in a fixed order: the user id, the social network, the app services,
 * the offer service, the ads, and last a log entry with the consents. Init launches this as a
 * routine; `starting` covers the time it runs and `initialized` is set at its end, which is when
 * ApplyChanges begins to work. Consents are read from the player each time they are needed,
 * whereas the age is read once in Init. Each resume of the app goes through the social network's
 * start again.
 */
#include "services/plugins/plugin_manager.h"

#include "backend/utility/routine_util.h"
#include "flow/game_manager.h"
#include "foundation/core/log.h"
#include "model/player.h"
#include "platform/crypto.h"
#include "platform/services/social_network.h"
#include "platform/services/tracking.h"
#include "services/ads/ad_manager.h"
#include "services/appservices/app_services_manager.h"
#include "services/core/tasks.h"
#include "services/offers/zovoziviva.h"

namespace game {
namespace {

using engine::Owner;
using model::Player;
using platform::SocialNetwork;

// As long as a SHA-256 digest in hex, 32 bytes at two digits each, so the id has the same length
// with or without an advertising identifier.
const std::string DefaultUserId(64, '0');

// Takes the consent as a pointer to a member function, so that the check for a missing player
// stands in one place.
bool IsGiven(bool (Player::*consent)() const) {
  const auto player = GameManager::Player();
  return player && (*player.*consent)();
}

const char* TrackingBoolString(bool value) { return value ? "true" : "false"; }

}  // namespace

bool PluginManager::AdsConsent() { return IsGiven(&Player::GdprConsentAdsGiven); }
bool PluginManager::OfferServiceActiveConsent() { return IsGiven(&Player::GdprConsentOffersGiven); }
bool PluginManager::OfferServiceCrossPromotionConsent() { return IsGiven(&Player::GdprConsentOutsideAdsGiven); }

std::string PluginManager::TrackingConsents() {
  return engine::Format("{0};{1};{2}", TrackingBoolString(AdsConsent()),
                        TrackingBoolString(OfferServiceActiveConsent()),
                        TrackingBoolString(OfferServiceCrossPromotionConsent()));
}

void PluginManager::Init() {
  if (initialized || starting) return;
  // Returns before `starting` is set, so Init can be called again once the GameManager exists.
  if (!GameManager::Get()) return Log::e("The GameManager is not instantiated. It is required at this point!");
  // A second start while the first waits for the advertising identifier would hear every resume twice.
  starting = true;
  GameManager::OnAppResumed.Listen(Owner::Program(), &HandleOnAppResumed);
  // Without a player the user counts as a child, which is the stricter case. The value is fixed
  // here and handed to the routine, even if the player changes while it waits.
  const bool isUserChild = !GameManager::Player() || GameManager::Player()->IsUnderage();
  Log::d("[PluginManager] User is child: %@", isUserChild);
  zarvo::common::utility::RoutineUtil::StartRoutine(InitRoutine(isUserChild));
}

void PluginManager::Reset() {
  userId.clear();
  starting = initialized = false;
}

void PluginManager::ApplyChanges() {
  // Nothing is lost by returning here: InitRoutine reads the consents only after its wait for the
  // user id, and so picks up a change made in the meantime.
  if (!initialized) return;
  if (const auto ads = GameManager::AdManager()) ads->SetGdprConsent(AdsConsent());
  ZoVOziviva::Instance().SetGdprConsent(OfferServiceActiveConsent(), OfferServiceCrossPromotionConsent());
  TrackGdpr();
}

engine::Routine PluginManager::InitRoutine(bool isUserChild) {
  // The only wait in this routine; the steps after it run in one go.
  co_await GenerateUserId();
  InitializeAndStartFacebook();
  InitializeAppServices(isUserChild);
  InitializeOfferService(isUserChild);
  InitializeAds(isUserChild);
  TrackGdpr();
  // Set before `starting` is cleared, so that the guard in Init does not find both false in
  // between.
  initialized = true;
  starting = false;
}

engine::Routine PluginManager::GenerateUserId() {
  Log::d("[PluginManager] Generating user id");
  platform::AdvertisingId advertising;
  quenmark::core::Answer<platform::AdvertisingId> answer;
  // Waits only if the request was taken up; otherwise `advertising` stays as constructed.
  if (platform::Tracking::Get().RequestAdvertisingId(answer.Receiver())) {
    co_await answer;
    advertising = *answer;
  }
  Log::d("[PluginManager] advertisingIdTrackingEnabled: %@", advertising.trackingAllowed);
  // An empty identifier is ruled out as well, since all devices without one would otherwise share
  // the same digest.
  const bool usable = advertising.trackingAllowed && !advertising.id.empty();
  userId = usable ? platform::ToHex(platform::Sha256(platform::AsBytes(advertising.id))) : DefaultUserId;
  Log::d("[PluginManager] userId: %@", userId);
}

// Runs at the start and at each resume. Once the network is initialized it only needs activating;
// before that it is initialized, and FBInitializedCallback does the activating. An exception is
// logged and goes no further, so that InitRoutine can still start the other services.
void PluginManager::InitializeAndStartFacebook() {
  Log::d("[PluginManager] Starting the social network");
  try {
    SocialNetwork& social = SocialNetwork::Get();
    social.IsInitialized() ? social.ActivateApp() : social.Initialize({Owner::Program(), &FBInitializedCallback});
  } catch (const std::exception& error) {
    Log::LogException("SocialNetwork.Initialize or ActivateApp", error);
  }
}

void PluginManager::FBInitializedCallback() {
  SocialNetwork& social = SocialNetwork::Get();
  Log::d("[PluginManager] The social network is initialized: %@", social.IsInitialized());
  // The callback can also report a failure. Then listeners hear nothing, and the next resume tries
  // to initialize again.
  if (!social.IsInitialized()) return;
  social.ActivateApp();
  FacebookSDKInitialized.Raise();
}

void PluginManager::FBApplyGdpr(bool advertisingIdConsent, bool eventUsageConsent) {
  Log::d("[PluginManager] FBApplyGdpr(advertisingIdConsent:%@, eventUsageConsent:%@)", advertisingIdConsent,
         eventUsageConsent);
  try {
    SocialNetwork& social = SocialNetwork::Get();
    social.SetAutoLogAppEvents(eventUsageConsent);
    social.SetAdvertiserIdCollection(advertisingIdConsent);
    social.SetLimitEventUsage(eventUsageConsent);
  } catch (const std::exception& error) {
    Log::LogException("FBApplyGdpr", error);
  }
}

void PluginManager::InitializeAppServices(bool isUserChild) {
  // Reset does not stop the services, so a later Init may find this one ready and must leave it
  // alone.
  if (isUserChild || AppServicesManager::Instance().IsReady()) return;
  Log::d("[PluginManager] Initializing AppServicesManager");
  AppServicesManager::Instance().Init();
}

void PluginManager::InitializeOfferService(bool isUserChild) {
  if (isUserChild) return;
  Log::d("[PluginManager] Initializing ZoVOziviva");
  ZoVOziviva::Instance().Init(OfferServiceActiveConsent(), OfferServiceCrossPromotionConsent());
}

// Unlike the app and offer services, the ads are configured for a child too, with the age passed
// along.
void PluginManager::InitializeAds(bool isUserChild) {
  const engine::Ref<AdManager> ads = GameManager::AdManager();
  if (!ads) return;
  Log::d("[PluginManager] Initializing AdManager");
  ads->ConfigureAds(isUserChild, AdsConsent());
}

// Called at the end of the start and after each change passed on, so the log shows which consents
// were in force from then on.
void PluginManager::TrackGdpr() { GameManager::LogAnalyticsEvent("DeviceIdLog", {{"Consent", TrackingConsents()}}); }

void PluginManager::HandleOnAppResumed() {
  Log::d("[PluginManager] HandleOnAppResumed");
  InitializeAndStartFacebook();
}

}  // namespace game
