/*
 * Loads the remote configuration once and answers typed look-ups from the copy. The routine
 * activates what was fetched before, fetches, activates again and then copies all values into
 * `remoteValues`. The typed look-ups share TryGet, which turns to `defaultValues` when the copy
 * has no usable value.
 */
#include "services/remoteconfig/remote_config_manager.h"

#include "engine/core/format.h"
#include "services/core/application_utils.h"
#include "services/core/tasks.h"

namespace quenmark::remoteconfig {
namespace {

using platform::ConfigValue;
using platform::RemoteConfigService;
using Step = RemoteConfigInitializationStep;

// Only errors from the app services carry a code. A fetch failing with code 7 gives "Failed to
// initialize: step 'Fetch'; AppServices error code: 7"; for other exceptions the text ends after
// the step.
std::string DescribeFailure(Step step, const std::exception& cause) {
  std::string text = engine::Format("Failed to initialize: step '{0}'", step);
  if (const auto* error = dynamic_cast<const platform::AppServicesError*>(&cause)) {
    text += engine::Format("; AppServices error code: {0}", error->Code());
  }
  return text;
}

}  // namespace

RemoteConfigInitializationException::RemoteConfigInitializationException(Step step, const std::exception& cause)
    : std::runtime_error(DescribeFailure(step, cause)) {}

void RemoteConfigManager::Initialize() {
  core::Forget(InitializeAsync(core::ApplicationUtils::QuitCancellationToken()));
}

engine::Routine RemoteConfigManager::InitializeAsync(std::stop_token cancellation) {
  RemoteConfigService& service = RemoteConfigService::Get();
  // Declared outside the try block so that the handler can still tell which step failed.
  Step step = Step::FirstActivate;
  try {
    for (const Step next : {Step::FirstActivate, Step::Fetch, Step::Activate}) {
      step = next;
      core::Answer<std::optional<platform::AppServicesError>> error;
      step == Step::Fetch ? service.Fetch(cacheExpirationTime, error.Receiver()) : service.Activate(error.Receiver());
      co_await error;
      // Turns the reported error into an exception, which skips the remaining steps and the
      // copying; `remoteValues` then stays empty.
      if (*error) throw **error;
      if (cancellation.stop_requested()) break;
    }
    // A stop during the last step also ends up here, so the check is needed again after the loop.
    if (!cancellation.stop_requested()) {
      step = Step::CacheAllValues;
      // The copying runs on a worker. The member is assigned only after the wait, so a look-up
      // finds either no values or the full set, never a part.
      core::WorkerTask copy([&service] { return service.AllValues(); });
      co_await copy;
      remoteValues = copy.Take();
    }
  } catch (const std::exception& cause) {
    // Has to be thrown inside the handler, where the current exception becomes the nested cause.
    // Guarded keeps it from leaving the routine, so that the line below still runs.
    engine::Guarded([&] { std::throw_with_nested(RemoteConfigInitializationException(step, cause)); });
  }
  SetIsInitialized(true);
}

std::optional<ConfigValue> RemoteConfigManager::GetConfig(std::string_view key) const {
  const ConfigValue* value = remoteValues ? remoteValues->Find(key) : nullptr;
  // Leaving out the service's own defaults lets TryGet fall back to `defaultValues` instead.
  if (!value || value->source == platform::ValueSource::Default) return std::nullopt;
  return *value;
}

std::optional<bool> RemoteConfigManager::TryGetBool(std::string_view key) const {
  return TryGet<bool>(key, [](const ConfigValue& value) { return value.Bool(); });
}

std::optional<int> RemoteConfigManager::TryGetInt(std::string_view key) const {
  return TryGet<int>(key, [](const ConfigValue& value) { return static_cast<int>(value.Integer()); });
}

std::optional<std::string> RemoteConfigManager::TryGetString(std::string_view key) const {
  return TryGet<std::string>(key, [](const ConfigValue& value) { return value.text; });
}

}  // namespace quenmark::remoteconfig
