#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/routine.h"

namespace game {

/// Starts the outside services once the player's age and consents are known, each only as far as those allow.
class PluginManager {
 public:
  PluginManager() = delete;

  /// Does nothing once the start has begun.
  static void Init();
  /// Forgets that the services were started, as a new run does.
  static void Reset();
  static bool IsInitialized() { return initialized; }
  /// Passes changed consents on; does nothing until the start has finished.
  static void ApplyChanges();

  // Consents; all are false for a child, and without a player
  static bool AdsConsent();
  static bool OfferServiceActiveConsent();
  static bool OfferServiceCrossPromotionConsent();
  static bool FacebookAnalyticsConsent() { return AdsConsent(); }
  static bool FacebookAdvertisingIdCollectionConsent() { return AdsConsent() && OfferServiceCrossPromotionConsent(); }
  /// The first three, as "true;true;false".
  static std::string TrackingConsents();

  /// The digest of the advertising identifier, or 64 zeros when that may not be used. It is sent nowhere.
  static const std::string& UserId() { return userId; }

  // The social network
  static void FBApplyGdpr(bool advertisingIdConsent, bool eventUsageConsent);
  static inline engine::Event<> FacebookSDKInitialized;

 private:
  static engine::Routine InitRoutine(bool isUserChild);
  static engine::Routine GenerateUserId();
  static void InitializeAndStartFacebook();
  static void FBInitializedCallback();
  static void InitializeAppServices(bool isUserChild);
  static void InitializeOfferService(bool isUserChild);
  static void InitializeAds(bool isUserChild);
  static void TrackGdpr();
  static void HandleOnAppResumed();

  static inline std::string userId;
  static inline bool starting = false;
  static inline bool initialized = false;
};

}  // namespace game
