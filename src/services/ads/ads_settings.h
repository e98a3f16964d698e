#pragma once

#include <optional>
#include <string>

namespace engine {
class Fields;
}

namespace quenmark::ads {

/// Authored in content/settings/ads.yaml. Times are in seconds.
struct AdsSettings {
  /// Nothing when there is no such file.
  static std::optional<AdsSettings> Load();
  void Bind(engine::Fields& fields);

  std::string androidKey;
  std::string iosKey;
  bool autoInitialize = true;
  bool useInterstitialAsRewardedFallback = true;
  double interstitialCooldown = 0;
  double interstitialCooldownFromSessionStart = 0;
  double interstitialCooldownAfterRewarded = 0;
  bool tryCreateBannerOnStartup = false;
  bool destroyBannerOnLowMemory = true;
  /// In megabytes; 0 turns the check off.
  int minimumMemoryForBanners = 0;
  bool metaSetAdvertiserTrackingEnabled = true;
};

/// The settings in force: a remote value where there is one, and else what was authored.
class EffectiveAdsSettings {
 public:
  bool AutoInitialize() const { return authored.autoInitialize; }
  bool UseInterstitialAsRewardedFallback() const;

  // Each throws `engine::FormatError` for a remote text that is no time span
  double InterstitialCooldown() const;
  double InterstitialCooldownFromSessionStart() const;
  double InterstitialCooldownAfterRewarded() const;

  // The banner
  bool TryCreateBannerOnStartup() const { return authored.tryCreateBannerOnStartup; }
  bool DestroyBannerOnLowMemory() const;
  int MinimumMemoryForBanners() const;

 private:
  AdsSettings authored = AdsSettings::Load().value_or(AdsSettings());
};

}  // namespace quenmark::ads
