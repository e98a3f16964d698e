/*
 * Subscribes to push tokens and messages once the app services are initialized.
 */
#include "services/appservices/cloud_messaging_initializer.h"

#include "platform/services/app_services.h"
#include "services/appservices/app_services_initializer.h"

namespace quenmark::appservices {

void CloudMessagingInitializer::InitializeCloudMessaging() {
  AppServicesInitializer::Instance().RunOnInitialized({engine::Owner::Program(), &OnAppServicesInitialized});
}

void CloudMessagingInitializer::OnAppServicesInitialized() {
  platform::AppServices& services = platform::AppServices::Get();
  // Both handlers do nothing with what they get; it is the listening that counts, so removing them
  // as idle would take away what starts messaging.
  services.OnTokenReceived.Listen(engine::Owner::Program(), &OnTokenReceived);
  services.OnMessageReceived.Listen(engine::Owner::Program(), &OnMessageReceived);
}

}  // namespace quenmark::appservices
