#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/ordered_map.h"
#include "engine/core/time_span.h"
#include "platform/files.h"

namespace platform {

class AppServicesError : public std::runtime_error {
 public:
  AppServicesError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
  int Code() const { return code; }

 private:
  int code;
};

enum class ValueSource { Static, Remote, Default };

struct ConfigValue {
  std::string text;
  ValueSource source = ValueSource::Static;

  ByteView Data() const { return AsBytes(text); }
  // These throw `std::invalid_argument` for a text that spells no such value
  bool Bool() const;
  std::int64_t Integer() const;
};

/// Values that the maker can change without a new release. There is one store, shared by all who use it.
class RemoteConfigService {
 public:
  using Values = engine::OrderedMap<std::string, ConfigValue>;
  /// Answers with the error, or with nothing on success.
  using Done = engine::Callback<const std::optional<AppServicesError>&>;

  static RemoteConfigService& Get();
  virtual ~RemoteConfigService() = default;

  virtual engine::TimeSpan DefaultCacheExpiration() const = 0;
  virtual void SetDefaults(const engine::OrderedMap<std::string, std::string>& defaults, Done done) = 0;
  /// Asks the service only when the last fetch is older than `cacheExpiration`.
  virtual void Fetch(engine::TimeSpan cacheExpiration, Done done) = 0;
  /// Puts what was fetched in force.
  virtual void Activate(Done done) = 0;

  // Reading, from any thread
  virtual Values AllValues() const = 0;
  /// An unknown key gives an empty, static value.
  virtual ConfigValue GetValue(const std::string& key) const = 0;
};

}  // namespace platform
