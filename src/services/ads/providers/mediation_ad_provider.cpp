/*
 * Connects the game's ad interface to the platform mediation. Initialize reads the key, attaches
 * the listeners and starts the mediation, whose initialized event then loads the first
 * interstitial and rewarded advertisements. From there a close asks for the next one and a failure
 * asks again after a pause, so events keep the loading going. Banner calls go straight to the
 * mediation.
 */
#include "services/ads/providers/mediation_ad_provider.h"

#include "engine/scene/frame_loop.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"

namespace quenmark::ads {
namespace {

using platform::AdFormat;

// Applies to failures; after a normal close the next advertisement is requested without a wait.
constexpr float ReloadSeconds = 30;

platform::MediationBannerPosition ToMediationBannerPosition(BannerPosition bannerPosition) {
  switch (bannerPosition) {
    case BannerPosition::Top: return platform::MediationBannerPosition::Top;
    case BannerPosition::Bottom: return platform::MediationBannerPosition::Bottom;
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  throw std::out_of_range("bannerPosition");
}

platform::MediationBannerSize ToMediationBannerSize(BannerSize bannerSize) {
  switch (bannerSize) {
    case BannerSize::Standard: return platform::MediationBannerSize::Standard;
    case BannerSize::Large: return platform::MediationBannerSize::Large;
    case BannerSize::MediumRectangular: return platform::MediationBannerSize::Rectangle;
    case BannerSize::Smart: return platform::MediationBannerSize::Smart;
  }
  throw std::out_of_range("bannerSize");
}

// Currency is not set here and so keeps the "USD" default of AdImpressionData. The initializers
// must follow the declaration order of that struct to compile.
void LogAdImpression(analytics::IAnalyticsLogger& logger, const platform::MediationImpression& impression) {
  logger.LogAdImpression({.AdPlatform = "Mediation",
                          .AdNetwork = impression.adNetwork,
                          .AdType = impression.adUnit,
                          .ImpressionId = impression.auctionId,
                          .Country = impression.country,
                          .AbGroup = impression.abGroup,
                          .SegmentName = impression.segmentName,
                          .Placement = impression.placement,
                          .AdUnitName = impression.instanceName,
                          .AdUnitId = impression.instanceId,
                          .Precision = impression.precision,
                          .Revenue = impression.revenue,
                          .LifetimeRevenue = impression.lifetimeRevenue,
                          .ConversionValue = impression.conversionValue});
}

// A placement without a value passes through unchanged, since an empty optional never equals a
// text.
Placement UnlessEmpty(const Placement& placement) { return placement == "" ? std::nullopt : placement; }

}  // namespace

void MediationAdProvider::Initialize() {
  const std::optional<AdsSettings> settings = AdsSettings::Load();
  if (!settings) {
    engine::LogError(
        "Error: AdsSettings does not exist! Go to Project Settings -> Quenmark -> Ads and set Android and iOS keys.");
  }
  // The desktop game is the Android one run at a desk, and asks the mediation for the same ads.
  const std::string appKey = settings ? settings->androidKey : "";
  if (appKey.empty()) {
    engine::LogError(
        "Error: Android or iOS Ads key is null! Go to Project Settings -> Quenmark -> Ads and set Android and iOS "
        "keys.");
  }
  InitializeMediation(appKey);
}

void MediationAdProvider::InitializeMediation(const std::string& appKey) {
  using Self = MediationAdProvider;
  mediation.OnInitialized.Listen(this, &Self::OnMediationInitialized);
  mediation.OnImpression.Listen(this, &Self::OnImpression);
  ListenTo(AdFormat::Interstitial, mediation.Interstitial, &Self::OnInterstitialAdOpened,
           &Self::OnInterstitialAdClosed);
  ListenTo(AdFormat::Rewarded, mediation.Rewarded, &Self::OnRewardedAdOpened, &Self::OnRewardedAdClosed);
  // The reward is an event of its own, so a close that did not fail must not be taken for a
  // reward.
  mediation.OnReward.Listen(this, &Self::GiveReward);
  mediation.OnBannerLoaded.Listen(this, &Self::OnBannerAdLoaded);
  // This goes to analytics directly and not through OnFailure, which handles the two full-screen
  // formats.
  mediation.OnBannerLoadFailed.Listen(
      this, [](const std::string& error) { AdsManager::LogAdErrorToAnalytics("DefaultBanner", "banner", error); });
  mediation.StartDispatcher();
  // Comes last, so that events raised while the mediation starts already find their listeners.
  mediation.Initialize(appKey);
}

// Wires up one full-screen format. A normal close and a failed show both end in `closed`, with
// false and true, so whoever waits for the end of a show needs one event.
void MediationAdProvider::ListenTo(AdFormat format, platform::AdMediation::FullScreenEvents& events,
                                   void (AAdProvider::*opened)(), void (AAdProvider::*closed)(bool)) {
  events.OnOpened.Listen(this, opened);
  // The lambda runs after this method has returned, so it copies the format and the member
  // pointers instead of referring to them.
  events.OnClosed.Listen(this, [=, this] {
    (this->*closed)(false);
    // Follows `closed`, so listeners hear of the close before the next load is requested.
    mediation.Load(format);
  });
  events.OnShowFailed.Listen(this, [=, this](const std::string& error) {
    OnFailure(format, error);
    (this->*closed)(true);
  });
  // Raises no close event, because a failed load is not the answer to a show request.
  events.OnLoadFailed.Listen(this, [=, this](const std::string& error) { OnFailure(format, error); });
}

void MediationAdProvider::OnMediationInitialized() {
  mediation.Load(AdFormat::Interstitial);
  mediation.Load(AdFormat::Rewarded);
  SetIsInitialized(true);
}

void MediationAdProvider::OnImpression(const platform::MediationImpression& impression) {
  // Logging is put off to the frame loop. The lambda holds its own copy of the impression, as the
  // reference may be gone when it runs.
  engine::FrameLoop::Post(
      {this, [impression] { LogAdImpression(analytics::AnalyticsManager::Instance(), impression); }});
}

void MediationAdProvider::OnFailure(AdFormat format, const std::string& error) {
  StartRoutine(ReloadLater(format));
  AdsManager::LogAdErrorToAnalytics(CurrentPlacement(), format == AdFormat::Rewarded ? "rewarded" : "interstitial",
                                    error);
}

// A load that fails again comes back through OnFailure and starts another wait, so attempts go on
// 30 seconds apart until one succeeds.
engine::Routine MediationAdProvider::ReloadLater(AdFormat format) {
  co_await engine::Seconds(ReloadSeconds);
  mediation.Load(format);
}

void MediationAdProvider::ProviderShowInterstitialAd(const Placement& placement) {
  mediation.Show(AdFormat::Interstitial, UnlessEmpty(placement));
}

void MediationAdProvider::ProviderShowRewardedAd(const Placement& placement) {
  mediation.Show(AdFormat::Rewarded, UnlessEmpty(placement));
}

void MediationAdProvider::CreateBanner(BannerPosition position, BannerSize size) {
  // Clears the old banner through the mediation and not through the method below, so replacing a
  // banner raises no destroyed event.
  mediation.DestroyBanner();
  mediation.LoadBanner(ToMediationBannerSize(size), ToMediationBannerPosition(position));
}

void MediationAdProvider::DestroyBanner() {
  mediation.DestroyBanner();
  // Raised here because no listener for this is registered with the mediation; hiding and unhiding
  // do the same.
  OnBannerAdDestroyed();
}

void MediationAdProvider::HideBanner() {
  mediation.HideBanner();
  OnBannerAdHidden();
}

void MediationAdProvider::UnhideBanner() {
  mediation.DisplayBanner();
  OnBannerAdShowed();
}

}  // namespace quenmark::ads
