#pragma once

#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/core/json_binding.h"
#include "platform/services/remote_config_service.h"
#include "services/core/singleton.h"

namespace quenmark::remoteconfig {

enum class RemoteConfigInitializationStep { FirstActivate, Fetch, Activate, CacheAllValues };
ENGINE_ENUM(RemoteConfigInitializationStep, FirstActivate, Fetch, Activate, CacheAllValues)

/// Thrown with its cause nested in it.
class RemoteConfigInitializationException : public std::runtime_error {
 public:
  RemoteConfigInitializationException(RemoteConfigInitializationStep step, const std::exception& cause);
};

/// Typed access to the remote values, which are copied once as the run starts. Nobody waits for that: until then, or if
/// it fails, every look-up misses.
class RemoteConfigManager : public core::ASingletonInitializable<RemoteConfigManager> {
 public:
  // Starting; the manager ends up initialised whatever happens
  void Initialize();
  engine::Routine InitializeAsync(std::stop_token cancellation);

  // Look-ups; a value that cannot be read as asked is logged and counts as missing
  /// The service's in-app defaults count as missing too.
  std::optional<platform::ConfigValue> GetConfig(std::string_view key) const;
  std::optional<bool> TryGetBool(std::string_view key) const;
  std::optional<int> TryGetInt(std::string_view key) const;
  std::optional<std::string> TryGetString(std::string_view key) const;
  template <class T>
  std::optional<T> TryGetObject(std::string_view key) const {
    return TryGet<T>(key, [](const platform::ConfigValue& value) { return engine::ParseJson<T>(value.text); });
  }

  const engine::Json::Object& DefaultValues() const { return defaultValues; }
  const std::optional<platform::RemoteConfigService::Values>& RemoteValues() const { return remoteValues; }
  engine::TimeSpan CacheExpirationTime() const { return cacheExpirationTime; }

 private:
  template <class T, class Convert>
  std::optional<T> TryGet(std::string_view key, Convert convert) const {
    std::optional<T> result;
    if (const auto remote = GetConfig(key)) engine::Guarded([&] { result = convert(*remote); });
    if (const engine::Json* fallback = defaultValues.Find(key); fallback && !result) {
      engine::Guarded([&] { result = engine::FromJson<T>(*fallback); });
    }
    return result;
  }

  engine::Json::Object defaultValues;
  std::optional<platform::RemoteConfigService::Values> remoteValues;
  engine::TimeSpan cacheExpirationTime = platform::RemoteConfigService::Get().DefaultCacheExpiration();
};

}  // namespace quenmark::remoteconfig
