#pragma once

#include "services/ads/providers/ad_provider.h"

namespace quenmark::ads {

/// Has no advertisements and never becomes ready: every show opens and fails at once.
class DummyAdProvider : public AAdProvider {
 public:
  bool IsInterstitialAdAvailable() const override { return false; }
  bool IsRewardedAdAvailable() const override { return false; }

  void CreateBanner(BannerPosition, BannerSize) override {}
  void DestroyBanner() override {}
  void HideBanner() override {}
  void UnhideBanner() override {}

 private:
  void ProviderShowInterstitialAd(const Placement& placement) override;
  void ProviderShowRewardedAd(const Placement& placement) override;
};

}  // namespace quenmark::ads
