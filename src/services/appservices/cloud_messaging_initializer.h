#pragma once

namespace quenmark::appservices {

/// Starts push messaging, which the service does once somebody listens.
class CloudMessagingInitializer {
 public:
  static void InitializeCloudMessaging();

 private:
  static void OnAppServicesInitialized();
  static void OnTokenReceived() {}
  static void OnMessageReceived() {}
};

}  // namespace quenmark::appservices
