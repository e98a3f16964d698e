/*
 * Keeps the banner in step with a count of shows and pauses, the ad filters and the memory check.
 * Showing, resuming and pausing change the count, and `RefreshBannerVisibility` then settles
 * whether the provider hides, creates or reveals the banner.
 */
#include "services/ads/ads_manager.h"

namespace quenmark::ads {

void AdsManager::ListenToBanner() {
  const auto relay = [this](engine::Event<>& from, bool displayed, engine::Event<>& to) {
    from.Listen(this, [this, displayed, &to] {
      bannerDisplayed = displayed;
      to.Raise();
    });
  };
  adProvider->OnBannerAdLoadedEvent.Listen(this, [this] { isBannerLoaded = true; });
  relay(adProvider->OnBannerAdShowedEvent, true, OnBannerAdShowedEvent);
  relay(adProvider->OnBannerAdHiddenEvent, false, OnBannerAdHiddenEvent);
  relay(adProvider->OnBannerAdDestroyedEvent, false, OnBannerAdDestroyedEvent);
}

void AdsManager::ShowBanner(BannerPosition position, BannerSize size) {
  if (position != bannerPosition || size != bannerSize) isBannerLoaded = false;
  bannerPosition = position;
  bannerSize = size;
  ResumeBanner();
}

void AdsManager::ResumeBanner() {
  ++bannerStack;
  RefreshBannerVisibility();
}

void AdsManager::PauseBanner() {
  // The count may go below 0: after two pauses from 0, it takes three resumes to show the banner.
  --bannerStack;
  RefreshBannerVisibility();
}

void AdsManager::DestroyBanner() {
  adProvider->DestroyBanner();
  // The count stays, so a later refresh can create the banner again.
  isBannerLoaded = false;
}

void AdsManager::RefreshBannerVisibility() {
  if (!IsInitialized()) return;
  if (bannerStack <= 0 || !isBannerPermittedByMemory || !FiltersAllow()) return adProvider->HideBanner();
  if (!isBannerLoaded) adProvider->CreateBanner(bannerPosition, bannerSize);
  adProvider->UnhideBanner();
}

void AdsManager::OnLowMemory() {
  if (settings.DestroyBannerOnLowMemory()) DestroyBanner();
}

}  // namespace quenmark::ads
