/*
 * Answers a show request within the call itself, raising the opened event and then a failed close.
 */
#include "services/ads/providers/dummy_ad_provider.h"

namespace quenmark::ads {

void DummyAdProvider::ProviderShowInterstitialAd(const Placement&) {
  OnInterstitialAdOpened();
  OnInterstitialAdShowFailed();
}

void DummyAdProvider::ProviderShowRewardedAd(const Placement&) {
  OnRewardedAdOpened();
  OnRewardedAdShowFailed();
}

}  // namespace quenmark::ads
