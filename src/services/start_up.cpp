/*
 * Brings up the framework's services in two steps, one on each side of the first scene.
 */
#include "services/start_up.h"

#include "services/analytics/analytics_manager.h"
#include "services/appservices/app_services_initializer.h"
#include "services/appservices/cloud_messaging_initializer.h"
#include "services/appservices/crash_reports_initializer.h"
#include "services/core/application_utils.h"
#include "services/core/tasks.h"
#include "services/remoteconfig/remote_config_manager.h"

namespace quenmark {

void BeforeFirstScene() {
  core::ApplicationUtils::Initialize();
  analytics::AnalyticsManager::SetupSaveFilePath();
}

void AfterFirstScene() {
  using namespace appservices;
  using remoteconfig::RemoteConfigManager;

  AppServicesInitializer& gate = AppServicesInitializer::Instance();
  // Nothing waits for this task, so the lines below run while the check may still be going on.
  core::Forget(gate.InitializeAsync());
  CrashReportsInitializer::InitializeCrashReports();
  CloudMessagingInitializer::InitializeCloudMessaging();
  // Handed to the gate rather than called here, so that remote values are set up only once
  // initialisation is done.
  gate.RunOnInitialized({&RemoteConfigManager::Instance(), &RemoteConfigManager::Initialize});
  analytics::AnalyticsManager::InitializeWithOtherManagers();
}

}  // namespace quenmark
