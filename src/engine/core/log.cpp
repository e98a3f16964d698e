/*
 * Each logging function builds an entry and passes it to `Write`, which under one lock echoes it
 * to stderr, keeps it while the early list has room, and hands it to the registered listeners.
 * Listeners join and leave that list under the same lock. `LogCurrentException` depends on the
 * stack recorded at the throw, and `Guarded` on `LogCurrentException`.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

#include <fmt/core.h>

#include "engine/core/stack_trace.h"

namespace engine {
namespace {

constexpr std::size_t EarlyLinesKept = 256;

struct LogState {
  std::recursive_mutex lock;
  std::vector<const LogListener*> listeners;
  std::vector<LogEntry> early;
  bool echo = true;
  bool notifying = false;
};

LogState& State() {
  // Never destroyed, so lines and listener destructors that run during program exit still find a
  // live state.
  [[clang::no_destroy]] static LogState state;
  return state;
}

std::string_view Prefix(LogType type) {
  switch (type) {
    case LogType::Log: return "";
    case LogType::Warning: return "warning: ";
    case LogType::Exception: return "exception: ";
    default: return "error: ";
  }
}

void Write(const LogEntry& entry) {
  LogState& state = State();
  // Recursive, because a listener may log from inside `hear` and come back here on the same
  // thread.
  const std::scoped_lock guard(state.lock);
  if (state.echo) {
    const std::string_view stack = entry.type == LogType::Exception ? std::string_view(entry.stack) : "";
    std::fputs(fmt::format("{}{}\n{}", Prefix(entry.type), entry.message, stack).c_str(), stderr);
  }
  if (state.early.size() < EarlyLinesKept) state.early.push_back(entry);
  // A line that a listener writes is not handed to the listeners again.
  if (state.notifying) return;
  state.notifying = true;
  // Walks a copy, since a listener may add or remove others; the count skips one removed
  // meanwhile. If `hear` throws, `Guarded` logs that through `Write` again, where `notifying`
  // stops a further round.
  for (const LogListener* listener : std::vector(state.listeners)) {
    if (std::ranges::count(state.listeners, listener) > 0) Guarded([&] { listener->hear(entry); });
  }
  state.notifying = false;
}

}  // namespace

void LogInfo(std::string_view message) { Write({LogType::Log, std::string(message)}); }

void LogWarning(std::string_view message) { Write({LogType::Warning, std::string(message)}); }

void LogError(std::string_view message) { Write({LogType::Error, std::string(message), CurrentStack()}); }

void LogCurrentException() {
  try {
    // Needs an exception being handled: with none, a bare `throw` ends the program.
    throw;
  } catch (const std::exception& error) {
    Write({LogType::Exception, fmt::format("{}: {}", ClassName(typeid(error)), error.what()), ThrowStack(error)});
  } catch (...) {
    Write({LogType::Exception, "unknown exception", CurrentStack()});
  }
}

void SetLogEcho(bool echo) {
  const std::scoped_lock guard(State().lock);
  State().echo = echo;
}

std::vector<LogEntry> EarlyLog() {
  const std::scoped_lock guard(State().lock);
  return State().early;
}

LogListener::LogListener(std::function<void(const LogEntry&)> hear) : hear(std::move(hear)) {
  const std::scoped_lock guard(State().lock);
  State().listeners.push_back(this);
}

LogListener::~LogListener() {
  const std::scoped_lock guard(State().lock);
  std::erase(State().listeners, this);
}

}  // namespace engine
