/*
 * Notes each show request before passing it to the network's own method, and routes interstitial
 * reports to the rewarded events during a fallback.
 */
#include "services/ads/providers/ad_provider.h"

namespace quenmark::ads {

void AAdProvider::ShowInterstitialAd(const Placement& placement, bool isRewardedAdFallback) {
  currentPlacement = placement;
  // Set before the show, because a provider may report back from within that call, as
  // DummyAdProvider does.
  usingFallback = isRewardedAdFallback;
  ProviderShowInterstitialAd(placement);
}

void AAdProvider::ShowRewardedAd(const Placement& placement) {
  currentPlacement = placement;
  ProviderShowRewardedAd(placement);
}

void AAdProvider::OnInterstitialAdOpened() {
  (usingFallback ? OnRewardedAdOpenedEvent : OnInterstitialAdOpenedEvent).Raise();
}

void AAdProvider::OnInterstitialAdClosed(bool showFailed) {
  (usingFallback ? OnRewardedAdClosedEvent : OnInterstitialAdClosedEvent).Raise(showFailed);
}

}  // namespace quenmark::ads
