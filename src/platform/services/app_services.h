#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/ordered_map.h"

namespace platform {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther };
ENGINE_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther)

struct PushToken {
  std::string token;
};

struct PushNotification {
  std::string title;
  std::string body;

  std::string ToString() const { return title + ": " + body; }
};

struct PushMessage {
  std::optional<PushNotification> notification;
};

struct PushDelivery {
  std::optional<PushMessage> message;
};

/// The names under which the service expects an ad impression.
namespace ImpressionNames {
inline constexpr std::string_view Event = "ad_impression";
inline constexpr std::string_view Platform = "ad_platform";
inline constexpr std::string_view Currency = "currency";
inline constexpr std::string_view Value = "value";
inline constexpr std::string_view Format = "ad_format";
inline constexpr std::string_view Source = "ad_source";
inline constexpr std::string_view UnitName = "ad_unit_name";
}  // namespace ImpressionNames

/// Analytics, crash reports and push messages. None of it, nor `RemoteConfigService`, may be used before the dependency
/// check has passed.
class AppServices {
 public:
  using Value = std::variant<std::string, std::int64_t, double>;
  using Parameters = engine::OrderedMap<std::string, Value>;

  static AppServices& Get();
  virtual ~AppServices() = default;

  virtual void CheckAndFixDependencies(engine::Callback<DependencyStatus> answer) = 0;

  // Analytics
  virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

  // Crash reports
  virtual void LeaveBreadcrumb(const std::string& text) = 0;
  virtual void ReportNonFatal(const std::exception& error) = 0;

  // Push messages; a record may be null
  engine::Event<const PushToken*> OnTokenReceived;
  engine::Event<const PushDelivery*> OnMessageReceived;
};

}  // namespace platform
