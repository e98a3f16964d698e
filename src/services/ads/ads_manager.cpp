/*
 * Decides when full-screen advertisements may be shown, passes the request to the provider, and
 * turns the provider's events into state, public events and the reward. `Awake` creates the
 * provider, `Initialize` attaches the listeners, and nothing counts as available until the
 * provider reports back through `OnAdProviderInitialized`. The closing times recorded by the event
 * handlers feed the cooldown checks of later interstitials. A rewarded show keeps its action until
 * the events prove it earned, and then runs it once.
 */
#include "services/ads/ads_manager.h"

#include <algorithm>

#include "engine/audio/audio_output.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/application.h"
#include "platform/device.h"
#include "services/ads/providers/mediation_ad_provider.h"
#include "services/analytics/analytics_manager.h"

namespace quenmark::ads {
namespace {

using engine::Time;

constexpr const char* FallbackPlacement = "Fallback";

double Now() { return Time::Real(); }

/// Warns when `cooldown` seconds have not passed since `moment`, which `what` names.
bool HasCooledDown(double moment, double cooldown, std::string_view what) {
  // With a cooldown of 30, a moment of 100 and a clock at 112, 12 seconds have passed and the
  // answer is no; exactly 30 is enough.
  const double passed = Now() - moment;
  if (passed >= cooldown) return true;
  engine::LogWarning(engine::Format(
      "Not enough time has passed since {2}. Interstitial ad will not be displayed. Minimum time is {0}s. Current "
      "time is {1}s",
      static_cast<std::int64_t>(cooldown), static_cast<std::int64_t>(passed), what));
  return false;
}

}  // namespace

void AdsManager::Awake() {
  adProvider = Host().Add<MediationAdProvider>();
  if (settings.AutoInitialize()) Initialize();
  const int memory = platform::Device::MemoryMegabytes();
  // A reading of 0 or less does not block the banner. With a minimum of 3072, a device with 2048
  // gets none.
  isBannerPermittedByMemory = memory <= 0 || memory >= settings.MinimumMemoryForBanners();
  engine::Application::LowMemory().Listen(this, &AdsManager::OnLowMemory);
}

void AdsManager::Initialize() {
  // Keeps a second call from attaching the listeners twice.
  if (std::exchange(triedToInitialize, true)) return;
  adProvider->OnInterstitialAdOpenedEvent.Listen(this, &AdsManager::OnInterstitialAdOpened);
  adProvider->OnInterstitialAdClosedEvent.Listen(this, &AdsManager::OnInterstitialAdClosed);
  adProvider->OnRewardedAdOpenedEvent.Listen(this, &AdsManager::OnRewardedAdOpened);
  adProvider->OnRewardedAdClosedEvent.Listen(this, &AdsManager::OnRewardedAdClosed);
  adProvider->OnRewardedAdRewardEvent.Listen(this, &AdsManager::OnRewardedAdRewardGiven);
  ListenToBanner();
  // Comes after the listeners, so that no early event is lost.
  adProvider->Initialize();
  adProvider->RunOnInitialized({this, &AdsManager::OnAdProviderInitialized});
}

void AdsManager::OnAdProviderInitialized() {
  // Must precede the refresh, which returns at once while uninitialized. Banner calls made earlier
  // only changed the count and the layout, and take effect here.
  SetIsInitialized(true);
  if (settings.TryCreateBannerOnStartup()) adProvider->CreateBanner(bannerPosition, bannerSize);
  RefreshBannerVisibility();
}

bool AdsManager::InterstitialAdAvailable() const { return IsInitialized() && adProvider->IsInterstitialAdAvailable(); }

bool AdsManager::RewardedAdAvailable() const { return IsInitialized() && adProvider->IsRewardedAdAvailable(); }

bool AdsManager::RewardedAdOrFallbackAvailable() const {
  return RewardedAdAvailable() || (settings.UseInterstitialAsRewardedFallback() && InterstitialAdAvailable());
}

void AdsManager::LogAdErrorToAnalytics(const Placement& placement, const std::string& type, const std::string& error) {
  if constexpr (QUENMARK_ANALYTICS) {
    analytics::AnalyticsManager::Instance().LogEvent(
        "ad_show_failed", {{"placement", placement ? *placement : engine::Json()}, {"type", type}, {"error", error}});
  }
}

// Cooldowns are applied here alone; an interstitial that stands in for a rewarded advertisement
// goes straight to the provider, past them and the filters.
bool AdsManager::ShowInterstitialAd(const Placement& placement) {
  if (!InterstitialAdAvailable()) return false;
  if (!FiltersAllow()) {
    engine::LogWarning("Interstitial ad will not be displayed because of an ad filter.");
    return false;
  }
  if (!CooldownsAreOver()) return false;
  adProvider->ShowInterstitialAd(placement, false);
  return true;
}

void AdsManager::RegisterInterstitialAdFilter(const std::shared_ptr<IAdFilter>& filter) {
  if (std::ranges::count(interstitialAdFilters, filter) == 0) interstitialAdFilters.push_back(filter);
}

void AdsManager::UnregisterInterstitialAdFilter(const std::shared_ptr<IAdFilter>& filter) {
  std::erase(interstitialAdFilters, filter);
}

bool AdsManager::FiltersAllow() const { return std::ranges::all_of(interstitialAdFilters, &IAdFilter::CanShowAd); }

bool AdsManager::CooldownsAreOver() const {
  // The session starts at 0 on this clock. Each of the two checks below is skipped until an
  // advertisement of its kind has closed.
  if (!HasCooledDown(0, settings.InterstitialCooldownFromSessionStart(), "session started")) return false;
  if (lastRewardedClosedTime &&
      !HasCooledDown(*lastRewardedClosedTime, settings.InterstitialCooldownAfterRewarded(), "the last rewarded ad")) {
    return false;
  }
  return !lastInterstitialClosedTime ||
         HasCooledDown(*lastInterstitialClosedTime, settings.InterstitialCooldown(), "the last interstitial ad");
}

void AdsManager::OnInterstitialAdOpened() {
  PauseGame();
  interstitialDisplayed = true;
  OnInterstitialAdOpenedEvent.Raise();
  OnAdOpenedEvent.Raise();
}

void AdsManager::OnInterstitialAdClosed(bool failed) {
  UnpauseGame();
  interstitialDisplayed = false;
  (failed ? OnInterstitialAdShowFailedEvent : OnInterstitialAdClosedEvent).Raise();
  (failed ? OnAdShowFailedEvent : OnAdClosedEvent).Raise();
  // A failed show starts the cooldown too.
  lastInterstitialClosedTime = Now();
  usingFallback = false;
}

bool AdsManager::ShowRewardedAd(engine::Callback<> action, const Placement& placement, bool forceFallback) {
  if (!RewardedAdOrFallbackAvailable()) return false;
  // Stored before the provider is called, so that any event it raises finds this show's action and
  // a cleared flag.
  rewardAction = std::move(action);
  wasGiveRewardCallbackInvoked = false;
  // Set for a real rewarded show too: a fallback that never closed must not pay for one closed early.
  usingFallback = forceFallback || !RewardedAdAvailable();
  if (usingFallback) {
    adProvider->ShowInterstitialAd(FallbackPlacement, true);
  } else {
    adProvider->ShowRewardedAd(placement);
  }
  return true;
}

void AdsManager::OnRewardedAdOpened() {
  PauseGame();
  rewardedDisplayed = true;
  wasGiveRewardCallbackInvoked = false;
  OnRewardedAdOpenedEvent.Raise();
  OnAdOpenedEvent.Raise();
}

void AdsManager::OnRewardedAdClosed(bool failed) {
  lastRewardedClosedTime = Now();
  UnpauseGame();
  rewardedDisplayed = false;
  (failed ? OnRewardedAdShowFailedEvent : OnRewardedAdClosedEvent).Raise();
  (failed ? OnAdShowFailedEvent : OnAdClosedEvent).Raise();
  // Comes after the events, so listeners hear of the closing before the reward runs. Opened,
  // reward event, closed pays here; opened, closed, reward event pays in
  // `OnRewardedAdRewardGiven`. `GiveReward` empties the action first, so neither order pays twice.
  if (!failed && (wasGiveRewardCallbackInvoked || usingFallback)) GiveReward();
  usingFallback = false;
}

void AdsManager::OnRewardedAdRewardGiven() {
  wasGiveRewardCallbackInvoked = true;
  if (!rewardedDisplayed) GiveReward();
}

void AdsManager::PauseGame() {
  if (!ShouldPause()) return;
  previousTimeScale = Time::Scale();
  if (const auto audio = engine::AudioOutput::Current()) audio->SetPaused(true);
  Time::SetScale(0);
}

void AdsManager::UnpauseGame() {
  if (!ShouldPause()) return;
  if (const auto audio = engine::AudioOutput::Current()) audio->SetPaused(false);
  // The 1 serves when no scale was saved, as after a show that failed before it opened.
  Time::SetScale(previousTimeScale.value_or(1));
}

}  // namespace quenmark::ads
