#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"

namespace engine {
class JsonFields;
}

namespace game::events {

/// What every analytics record starts with. The code that reports a happening fills a record and logs the event's
/// name; the fields themselves are not sent.
struct CommonEvent {
  virtual ~CommonEvent() = default;
  virtual void Init();
  void BindJson(engine::JsonFields& fields);

  // In local time
  std::optional<engine::DateTime> Time;
  std::optional<engine::DateTime> InstallDateTime;
  int FacebookConnected = 0;
  int TestInstance = 0;
  int TestVariation = 0;
  int Debug = 0;
  std::string Name;
};

}  // namespace game::events
