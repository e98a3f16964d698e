/*
 * Asks the app services to check their dependencies, waits for the answer, and marks itself
 * initialized only if they are available.
 */
#include "services/appservices/app_services_initializer.h"

#include "engine/core/format.h"
#include "platform/services/app_services.h"
#include "services/core/tasks.h"

namespace quenmark::appservices {

using platform::DependencyStatus;

engine::Routine AppServicesInitializer::InitializeAsync() {
  core::Answer<DependencyStatus> status;
  platform::AppServices::Get().CheckAndFixDependencies(status.Receiver<DependencyStatus>());
  // The status has no value to read until this wait is over.
  co_await status;
  if (*status == DependencyStatus::Available) {
    SetIsInitialized(true);
  } else {
    engine::LogError(engine::Format("Failed to initialize AppServices. DependencyStatus = {0}", *status));
  }
}

}  // namespace quenmark::appservices
