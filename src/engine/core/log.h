#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogEntry {
  LogType type;
  std::string message;
  /// Empty for plain lines and warnings.
  std::string stack;
};

// The engine's log: unfiltered, and usable from any thread.
void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
/// For a `catch` block: logs the exception's class and message, and the stack it was thrown from.
void LogCurrentException();

/// Whether lines also go to the standard error stream; they do at first.
void SetLogEcho(bool echo);

/// The first lines of the run, for a listener that comes late.
std::vector<LogEntry> EarlyLog();

/// Hears every line for as long as it exists, on the thread that wrote it, one call at a time.
class LogListener {
 public:
  explicit LogListener(std::function<void(const LogEntry&)> hear);
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener();

  const std::function<void(const LogEntry&)> hear;
};

/// Runs `action`, logging any exception instead of passing it on. Returns whether it ran to its end.
template <class Action>
bool Guarded(Action&& action) {
  try {
    action();
    return true;
  } catch (...) {
    LogCurrentException();
    return false;
  }
}

}  // namespace engine
