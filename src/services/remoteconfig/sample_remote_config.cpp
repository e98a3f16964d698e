/*
 * Walks through one round of remote configuration: check the dependencies, set a default, fetch,
 * activate and log two keys. Each step waits for the service's answer before the next begins, and
 * missing dependencies or a failed fetch end the routine before anything is read.
 */
#include "services/remoteconfig/sample_remote_config.h"

#include "engine/core/format.h"
#include "platform/services/app_services.h"
#include "platform/services/remote_config_service.h"
#include "services/core/tasks.h"

namespace game {

using platform::DependencyStatus;
using platform::RemoteConfigService;
using quenmark::core::Answer;

RemoteConfigManager& RemoteConfigManager::GetInstance() {
  // Built at the first call; the language guarantees that this happens once, even with several
  // threads.
  static RemoteConfigManager instance;
  return instance;
}

void RemoteConfigManager::Initialize() { quenmark::core::Forget(FetchAndActivate()); }

engine::Routine RemoteConfigManager::FetchAndActivate() {
  Answer<DependencyStatus> status;
  platform::AppServices::Get().CheckAndFixDependencies(status.Receiver<DependencyStatus>());
  co_await status;
  if (*status != DependencyStatus::Available) {
    engine::LogError(engine::Format("RemoteConfig - Error configuring AppServices: {0}", *status));
    co_return;
  }

  RemoteConfigService& service = RemoteConfigService::Get();
  Answer<std::optional<platform::AppServicesError>> error;
  // Gives `example_key` a text to fall back on when the service has no value for it. No default is
  // set here for `KeyTest`.
  service.SetDefaults({{"example_key", "default_value"}}, error.Receiver());
  co_await error;
  // With an empty time span no cached values count as recent enough, so the service has to ask for
  // new ones.
  service.Fetch(engine::TimeSpan(), error.Receiver());
  co_await error;
  if (*error) {
    engine::LogError("RemoteConfig - Error fetching settings");
    co_return;
  }

  engine::LogInfo("RemoteConfig - Settings fetched successfully!");
  // Fetched values become readable only once activated, so the reading has to come last.
  service.Activate(error.Receiver());
  co_await error;
  ReadRemoteConfigData();
}

void RemoteConfigManager::ReadRemoteConfigData() const {
  for (const char* key : {"example_key", "KeyTest"}) {
    engine::LogInfo("Valor recebido: " + RemoteConfigService::Get().GetValue(key).text);
  }
}

}  // namespace game
