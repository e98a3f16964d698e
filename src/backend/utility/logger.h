#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace zarvo::common {

/// Writes to the engine's log, with a class's name in brackets before each line.
struct Logger {
  std::string_view name;

  void Log(std::string_view message) const { engine::LogInfo(Line(message)); }
  void LogWarning(std::string_view message) const { engine::LogWarning(Line(message)); }
  void LogError(std::string_view message) const { engine::LogError(Line(message)); }
  std::string Line(std::string_view message) const { return "[" + std::string(name) + "] " + std::string(message); }
};

}  // namespace zarvo::common
