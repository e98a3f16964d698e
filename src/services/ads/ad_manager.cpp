/*
 * Lets a screen wait for an advertisement, play it and get one answer, on top of `AdsManager`.
 * `ConfigureAds` has to come first, as `RequestAd` and `PlayAd` only log an error before it.
 * `PlayAd` stores the callback, and the reward or the show-failed event later brings it to
 * `Deliver`; the closed event only resets the state.
 */
#include "services/ads/ad_manager.h"

#include "foundation/core/log.h"
#include "platform/services/ad_mediation.h"
#include "services/ads/ads_manager.h"

namespace game {

using quenmark::ads::AdsManager;

ENGINE_COMPONENT(AdManager);

void AdManager::ConfigureAds(bool isUserChild, bool gdprConsent) {
  if (initialized) return;
  platform::AdMediation::Get().SetChildDirected(isUserChild);
  SetGdprConsent(gdprConsent);

  AdsManager& ads = *AdsManager::Instance();
  ads.Initialize();
  ads.OnAdOpenedEvent.Listen(this, &AdManager::OnAdOpened);
  ads.OnAdClosedEvent.Listen(this, &AdManager::OnAdClosed);
  ads.OnAdShowFailedEvent.Listen(this, &AdManager::OnAdShowFailed);
  Log::d("[AdManager] ConfigureAds(gdprConsent:%@)", gdprConsent);
  initialized = true;
}

void AdManager::SetGdprConsent(bool gdprConsent) { platform::AdMediation::Get().SetConsent(gdprConsent); }

bool AdManager::CheckInitialized() const {
  if (!initialized) Log::e("[AdManager] Initialize AdManager first. Call ConfigureAds");
  return initialized;
}

bool AdManager::HasAd() const {
  const engine::Ref<AdsManager> ads = AdsManager::Instance();
  return ads && ads->RewardedAdOrFallbackAvailable();
}

void AdManager::RequestAd(engine::Callback<bool> onRequest) {
  if (!CheckInitialized() || !onRequest) return;
  RemoveListener();
  // The token is taken now because `OnEnable` replaces the stop source; a wait cancelled by a
  // disable stays cancelled after the component is enabled again.
  StartRoutine(WaitForAd(std::move(onRequest), cancelOnDisable.get_token()));
}

engine::Routine AdManager::WaitForAd(engine::Callback<bool> onRequest, std::stop_token cancellation) {
  while (!HasAd()) {
    if (cancellation.stop_requested()) co_return;
    co_await engine::NextFrame();
  }
  onRequest(true);
}

bool AdManager::PlayAd(PlayedCallback onPlayed) {
  if (!CheckInitialized()) return false;
  onAdPlayed = std::move(onPlayed);
  showState = ShowState::Request;
  return AdsManager::Instance()->ShowRewardedAd({this, &AdManager::OnAdRewardEvent});
}

void AdManager::Deliver(ShowState result) {
  showState = result;
  const bool clicked = showState == ShowState::SuccessWithClick;
  // Emptied before the call, so the callback can start another `PlayAd` and its new listener is
  // kept.
  std::exchange(onAdPlayed, {})(clicked || showState == ShowState::Success, clicked);
}

}  // namespace game
