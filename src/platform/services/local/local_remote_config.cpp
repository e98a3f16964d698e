/*
 * Serves configuration values in three stages: Fetch fills the fetched set from the settings,
 * Activate copies it to the active set, and reading lays the active values over the defaults.
 * Fetched values therefore stay invisible until they are activated.
 */
#include "platform/services/local/local_remote_config.h"

#include "engine/core/clock.h"
#include "platform/device.h"

namespace platform {
namespace {

constexpr int FetchFailedCode = 1;

}  // namespace

RemoteConfigService& RemoteConfigService::Get() { return LocalRemoteConfig::Instance(); }

void LocalRemoteConfig::Settings::BindJson(engine::JsonFields& fields) {
  fields("fetchFails", fetchFails);
  fields("values", values);
}

void LocalRemoteConfig::SetDefaults(const engine::OrderedMap<std::string, std::string>& values, Done done) {
  const std::scoped_lock lock(mutex);
  defaults.clear();
  for (const auto& [key, text] : values) defaults[key] = {text, ValueSource::Default};
  // Done goes through Later instead of being called here, since a callback that reads values would
  // lock the same mutex again.
  Later([=] { done({}); });
}

void LocalRemoteConfig::Fetch(engine::TimeSpan cacheExpiration, Done done) {
  Later([=, this] {
    const engine::TimeSpan now = engine::Clock::Uptime();
    // A fetch at 100 s makes one at 160 s with a 12-hour expiration succeed without new values; a
    // zero expiration always fetches. Failures leave the time unset, so they can be retried at
    // once.
    if (fetchedAtUptime && now - *fetchedAtUptime < cacheExpiration) return done({});
    if (settings.fetchFails || !Device::IsNetworkReachable()) {
      return done(AppServicesError(FetchFailedCode, "the values could not be fetched"));
    }
    fetchedAtUptime = now;
    fetched.clear();
    for (const auto& [key, value] : settings.values) {
      // A text is served bare, without the quotes that its JSON form would have.
      fetched[key] = {value.IsText() ? value.Text() : value.ToString(), ValueSource::Remote};
    }
    done({});
  });
}

void LocalRemoteConfig::Activate(Done done) {
  const std::scoped_lock lock(mutex);
  // Replaces the whole set, so a key missing from the last fetch falls back to its default.
  active = fetched;
  Later([=] { done({}); });
}

RemoteConfigService::Values LocalRemoteConfig::AllValues() const {
  const std::scoped_lock lock(mutex);
  Values all = defaults;
  for (const auto& [key, value] : active) all[key] = value;
  return all;
}

// Looks the key up in a temporary copy, so an unknown one adds no entry to the stored sets.
ConfigValue LocalRemoteConfig::GetValue(const std::string& key) const { return AllValues()[key]; }

}  // namespace platform
