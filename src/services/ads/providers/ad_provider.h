#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "services/ads/banner.h"
#include "services/core/initializable.h"

namespace quenmark::ads {

/// Where in the game an advertisement is shown; none means the network's default.
using Placement = std::optional<std::string>;

/// Stands between the ads manager and one ad network.
class AAdProvider : public engine::Component, public core::IInitializable {
 public:
  virtual void Initialize() {}

  // Full-screen advertisements
  virtual bool IsInterstitialAdAvailable() const = 0;
  virtual bool IsRewardedAdAvailable() const = 0;
  /// A fallback is reported through the events of a rewarded advertisement.
  void ShowInterstitialAd(const Placement& placement, bool isRewardedAdFallback);
  void ShowRewardedAd(const Placement& placement);

  // The banner
  virtual void CreateBanner(BannerPosition position, BannerSize size) = 0;
  virtual void DestroyBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void UnhideBanner() = 0;

  // A close tells whether the show failed
  engine::Event<> OnInterstitialAdOpenedEvent;
  engine::Event<bool> OnInterstitialAdClosedEvent;
  engine::Event<> OnRewardedAdOpenedEvent;
  engine::Event<bool> OnRewardedAdClosedEvent;
  engine::Event<> OnRewardedAdRewardEvent;
  engine::Event<> OnBannerAdLoadedEvent;
  engine::Event<> OnBannerAdShowedEvent;
  engine::Event<> OnBannerAdHiddenEvent;
  engine::Event<> OnBannerAdDestroyedEvent;

 protected:
  virtual void ProviderShowInterstitialAd(const Placement& placement) = 0;
  virtual void ProviderShowRewardedAd(const Placement& placement) = 0;
  /// That of the last show request.
  const Placement& CurrentPlacement() const { return currentPlacement; }

  // For subclasses to report with
  void OnInterstitialAdOpened();
  void OnInterstitialAdClosed(bool showFailed);
  void OnInterstitialAdShowFailed() { OnInterstitialAdClosed(true); }
  void OnRewardedAdOpened() { OnRewardedAdOpenedEvent.Raise(); }
  void OnRewardedAdClosed(bool showFailed) { OnRewardedAdClosedEvent.Raise(showFailed); }
  void OnRewardedAdShowFailed() { OnRewardedAdClosed(true); }
  void GiveReward() { OnRewardedAdRewardEvent.Raise(); }
  void OnBannerAdLoaded() { OnBannerAdLoadedEvent.Raise(); }
  void OnBannerAdShowed() { OnBannerAdShowedEvent.Raise(); }
  void OnBannerAdHidden() { OnBannerAdHiddenEvent.Raise(); }
  void OnBannerAdDestroyed() { OnBannerAdDestroyedEvent.Raise(); }

 private:
  Placement currentPlacement;
  bool usingFallback = false;
};

}  // namespace quenmark::ads
