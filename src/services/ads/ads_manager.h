#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/ads_settings.h"
#include "services/ads/providers/ad_provider.h"
#include "services/core/component_singleton.h"

namespace quenmark::ads {

/// May forbid interstitials and the banner.
class IAdFilter {
 public:
  virtual ~IAdFilter() = default;
  virtual bool CanShowAd() const = 0;
};

/// The one entry to advertising: `AdsManager::Instance()->ShowRewardedAd({this, &Shop::GiveCoins})`.
class AdsManager : public core::AComponentSingletonInitializable<AdsManager> {
 public:
  /// Only the first call does anything.
  void Initialize();
  const EffectiveAdsSettings& Settings() const { return settings; }

  // What can be shown; nothing, until the manager is initialised
  bool InterstitialAdAvailable() const;
  bool RewardedAdAvailable() const;
  bool RewardedAdOrFallbackAvailable() const;
  bool AnyAdAvailable() const { return InterstitialAdAvailable() || RewardedAdOrFallbackAvailable(); }

  // Full-screen advertisements; each returns whether one was started
  bool ShowInterstitialAd(const Placement& placement = {});
  /// Shows an interstitial when no rewarded advertisement is ready. `rewardAction` runs later, at most once, and only
  /// when the advertisement was watched to its end.
  bool ShowRewardedAd(engine::Callback<> rewardAction, const Placement& placement = {}, bool forceFallback = false);
  void RegisterInterstitialAdFilter(const std::shared_ptr<IAdFilter>& filter);
  void UnregisterInterstitialAdFilter(const std::shared_ptr<IAdFilter>& filter);

  // The banner shows while it has been shown or resumed more often than paused
  void ShowBanner(BannerPosition position, BannerSize size);
  void ResumeBanner();
  void PauseBanner();
  void DestroyBanner();

  // What is on screen
  bool IsInterstitialAdBeingDisplayed() const { return interstitialDisplayed; }
  bool IsRewardedAdBeingDisplayed() const { return rewardedDisplayed; }
  bool IsBannerAdBeingDisplayed() const { return bannerDisplayed; }
  bool IsAdBeingDisplayed() const { return interstitialDisplayed || rewardedDisplayed; }
  /// Whether the game must stop itself under an advertisement, which only an iOS build has to.
  static constexpr bool ShouldPause() { return false; }

  static void LogAdErrorToAnalytics(const Placement& placement, const std::string& type, const std::string& error);

  // The first three are raised for either full-screen kind, after the kind's own event
  engine::Event<> OnAdOpenedEvent;
  engine::Event<> OnAdClosedEvent;
  engine::Event<> OnAdShowFailedEvent;
  engine::Event<> OnInterstitialAdOpenedEvent;
  engine::Event<> OnInterstitialAdClosedEvent;
  engine::Event<> OnInterstitialAdShowFailedEvent;
  engine::Event<> OnRewardedAdOpenedEvent;
  engine::Event<> OnRewardedAdClosedEvent;
  engine::Event<> OnRewardedAdShowFailedEvent;
  engine::Event<> OnBannerAdShowedEvent;
  engine::Event<> OnBannerAdHiddenEvent;
  engine::Event<> OnBannerAdDestroyedEvent;

 private:
  void Awake() override;
  void OnAdProviderInitialized();

  bool FiltersAllow() const;
  bool CooldownsAreOver() const;
  void OnInterstitialAdOpened();
  void OnInterstitialAdClosed(bool failed);
  void OnRewardedAdOpened();
  void OnRewardedAdClosed(bool failed);
  void OnRewardedAdRewardGiven();
  void GiveReward() { std::exchange(rewardAction, {})(); }
  void PauseGame();
  void UnpauseGame();

  void ListenToBanner();
  void RefreshBannerVisibility();
  void OnLowMemory();

  EffectiveAdsSettings settings;
  engine::Ref<AAdProvider> adProvider;
  bool triedToInitialize = false;

  std::vector<std::shared_ptr<IAdFilter>> interstitialAdFilters;
  bool interstitialDisplayed = false;
  bool rewardedDisplayed = false;
  std::optional<double> lastInterstitialClosedTime;
  std::optional<double> lastRewardedClosedTime;
  std::optional<float> previousTimeScale;

  engine::Callback<> rewardAction;
  bool wasGiveRewardCallbackInvoked = false;
  bool usingFallback = false;

  int bannerStack = 0;
  BannerPosition bannerPosition = BannerPosition::Top;
  BannerSize bannerSize = BannerSize::Standard;
  bool isBannerLoaded = false;
  bool isBannerPermittedByMemory = true;
  bool bannerDisplayed = false;
};

}  // namespace quenmark::ads
