#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace zarvo::common {

/// Writes to the engine's log, with a class's name in brackets before each line.
struct Logger {
  std::string_view name;
  /// When not 0, an information longer than this many characters goes to the log in pieces, as device logs cut long
  /// lines: each piece after the first begins with "(continue)" and a line break.
  std::size_t pieceLength = 0;

  void Log(std::string_view message) const;
  void LogWarning(std::string_view message) const { engine::LogWarning(Line(message)); }
  void LogError(std::string_view message) const { engine::LogError(Line(message)); }
  std::string Line(std::string_view message) const { return "[" + std::string(name) + "] " + std::string(message); }
};

}  // namespace zarvo::common
