#pragma once

#include <mutex>

#include "platform/services/local/stand_in.h"
#include "platform/services/remote_config_service.h"

namespace platform {

/// Serves the values of the local settings. It keeps nothing between runs, so a changed value holds at the next start.
class LocalRemoteConfig : public RemoteConfigService, public StandIn<LocalRemoteConfig> {
 public:
  static constexpr std::string_view Name = "remoteConfig";

  struct Settings {
    bool fetchFails = false;
    /// A value that is no text is served as its JSON.
    engine::Json::Object values;

    void BindJson(engine::JsonFields& fields);
  };
  Settings settings = ReadSettings<Settings>();

  engine::TimeSpan DefaultCacheExpiration() const override { return engine::TimeSpan::FromHours(12); }
  void SetDefaults(const engine::OrderedMap<std::string, std::string>& values, Done done) override;
  void Fetch(engine::TimeSpan cacheExpiration, Done done) override;
  void Activate(Done done) override;

  Values AllValues() const override;
  ConfigValue GetValue(const std::string& key) const override;

 private:
  std::optional<engine::TimeSpan> fetchedAtUptime;
  Values fetched;

  mutable std::mutex mutex;
  Values defaults;
  Values active;
};

}  // namespace platform
