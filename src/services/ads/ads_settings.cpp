/*
 * Reads the advertising settings from the content document and lets remote values override some of
 * them. An override is looked up again whenever its getter is called, so a changed remote value
 * counts from the next call. The authored values are loaded once, when an `EffectiveAdsSettings`
 * is made, and serve where no remote value exists.
 */
#include "services/ads/ads_settings.h"

#include "engine/assets/content.h"
#include "engine/scene/fields.h"
#include "services/core/serializable_time_span.h"
#include "services/remoteconfig/remote_config_manager.h"

namespace quenmark::ads {
namespace {

using remoteconfig::RemoteConfigManager;

// Takes the typed getter as a member pointer, so one helper serves booleans, numbers and text.
// With QUENMARK_REMOTECONFIG off the manager is not touched.
template <class T>
std::optional<T> Remote(std::optional<T> (RemoteConfigManager::*lookUp)(std::string_view) const, std::string_view key) {
  return QUENMARK_REMOTECONFIG ? (RemoteConfigManager::Instance().*lookUp)(key) : std::nullopt;
}

double RemoteSeconds(std::string_view key, double fallback) {
  const std::optional<std::string> text = Remote(&RemoteConfigManager::TryGetString, key);
  // An authored 30 holds while the key is absent; a remote text worth 45 seconds makes it 45.
  return text ? core::SerializableTimeSpan::Parse(*text).TotalSeconds() : fallback;
}

}  // namespace

std::optional<AdsSettings> AdsSettings::Load() {
  return engine::Read<std::optional<AdsSettings>>(engine::Content::Document("settings/ads"));
}

void AdsSettings::Bind(engine::Fields& fields) {
  // The names are the keys of the settings document, so renaming one loses what is authored under
  // it.
  fields("androidKey", androidKey);
  fields("iosKey", iosKey);
  fields("autoInitialize", autoInitialize);
  fields("useInterstitialAsRewardedFallback", useInterstitialAsRewardedFallback);
  fields("interstitialCooldown", interstitialCooldown);
  fields("interstitialCooldownFromSessionStart", interstitialCooldownFromSessionStart);
  fields("interstitialCooldownAfterRewarded", interstitialCooldownAfterRewarded);
  fields("tryCreateBannerOnStartup", tryCreateBannerOnStartup);
  fields("destroyBannerOnLowMemory", destroyBannerOnLowMemory);
  fields("minimumMemoryForBanners", minimumMemoryForBanners);
  fields("metaSetAdvertiserTrackingEnabled", metaSetAdvertiserTrackingEnabled);
}

bool EffectiveAdsSettings::UseInterstitialAsRewardedFallback() const {
  return Remote(&RemoteConfigManager::TryGetBool, "use_interstitial_as_rewarded_fallback")
      .value_or(authored.useInterstitialAsRewardedFallback);
}

double EffectiveAdsSettings::InterstitialCooldown() const {
  return RemoteSeconds("interstitial_cooldown", authored.interstitialCooldown);
}

double EffectiveAdsSettings::InterstitialCooldownFromSessionStart() const {
  return RemoteSeconds("interstitial_cooldown_from_session_start", authored.interstitialCooldownFromSessionStart);
}

double EffectiveAdsSettings::InterstitialCooldownAfterRewarded() const {
  return RemoteSeconds("interstitial_cooldown_after_rewarded", authored.interstitialCooldownAfterRewarded);
}

bool EffectiveAdsSettings::DestroyBannerOnLowMemory() const {
  // A remote false is a value too and beats an authored true.
  return Remote(&RemoteConfigManager::TryGetBool, "destroy_banner_on_low_memory")
      .value_or(authored.destroyBannerOnLowMemory);
}

// `AdsManager::Awake` reads this once, so a later remote value does not change its decision.
int EffectiveAdsSettings::MinimumMemoryForBanners() const {
  return Remote(&RemoteConfigManager::TryGetInt, "minimum_memory_for_banners")
      .value_or(authored.minimumMemoryForBanners);
}

}  // namespace quenmark::ads
