/*
 * Declares the provider whose requests go to the mediation and whose results return later through
 * listeners. Those listeners are attached by Initialize, so it has to run before any show or
 * banner call is expected to report back.
 */
#pragma once

#include "platform/services/ad_mediation.h"
#include "services/ads/providers/ad_provider.h"

namespace quenmark::ads {

/// Drives the ad mediation. It keeps one advertisement of each kind loaded, and reports failures and impressions to
/// analytics.
class MediationAdProvider : public AAdProvider {
 public:
  void Initialize() override;

  bool IsInterstitialAdAvailable() const override { return mediation.IsReady(platform::AdFormat::Interstitial); }
  bool IsRewardedAdAvailable() const override { return mediation.IsReady(platform::AdFormat::Rewarded); }

  void CreateBanner(BannerPosition position, BannerSize size) override;
  void DestroyBanner() override;
  void HideBanner() override;
  void UnhideBanner() override;

 private:
  void OnApplicationPause(bool paused) override { mediation.SetPaused(paused); }
  void ProviderShowInterstitialAd(const Placement& placement) override;
  void ProviderShowRewardedAd(const Placement& placement) override;

  void InitializeMediation(const std::string& appKey);
  void OnMediationInitialized();
  void OnImpression(const platform::MediationImpression& impression);
  // The handlers are inherited, so an expression such as
  // `&MediationAdProvider::OnRewardedAdOpened` already has the type of a pointer to an AAdProvider
  // member.
  void ListenTo(platform::AdFormat format, platform::AdMediation::FullScreenEvents& events,
                void (AAdProvider::*opened)(), void (AAdProvider::*closed)(bool));
  void OnFailure(platform::AdFormat format, const std::string& error);
  engine::Routine ReloadLater(platform::AdFormat format);

  // A reference, not an owned object: destroying the provider does not destroy the mediation.
  platform::AdMediation& mediation = platform::AdMediation::Get();
};

}  // namespace quenmark::ads
