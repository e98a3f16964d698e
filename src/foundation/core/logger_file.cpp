#include "foundation/core/logger_file.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace game {

std::string LogTimeStamp() { return engine::Clock::LocalNow().ToString("yyyy-MM-ddTHH:mm:ssK"); }

LoggerFile::LoggerFile(std::string_view filename, bool includeCallStacks)
    : path(platform::DataFolder() / filename), includeCallStacks(includeCallStacks) {
  engine::LogInfo("Initialising file logging to " + path.string());
  try {
    PruneLogIfRequired(path);
    file.emplace(path);
  } catch (const platform::IoError& error) {
    ReportFailure(error.what());
  }
}

void LoggerFile::PruneLogIfRequired(const std::filesystem::path& path) {
  if (platform::FileExists(path) && platform::FileSize(path) > LargestKeptBytes) platform::DeleteFile(path);
}

void LoggerFile::Log(const engine::LogEntry& entry) {
  std::string text = LogTimeStamp() + ": " + entry.message + '\n';
  if (includeCallStacks) {
    const auto frames = engine::SplitWords(entry.stack, "\r\n");
    for (const std::string& frame : frames) text += frame + '\n';
    if (!frames.empty()) text += '\n';
  }
  const std::scoped_lock guard(lock);
  if (!file) return;
  try {
    file->Append(text);
  } catch (const platform::IoError& error) {
    // Each line tries again, so that the log goes on once there is room.
    ReportFailure(error.what());
  }
}

void LoggerFile::ReportFailure(std::string_view why) {
  if (std::exchange(failed, true)) return;
  // The engine's log goes to the console. It never comes back here: this file does not listen yet while it opens, and
  // a listener does not hear what a listener writes.
  engine::LogWarning(engine::Format("The log cannot be written, and what it cannot write is dropped: {0}", why));
}

std::string LoggerFile::GetAll() {
  try {
    const std::scoped_lock guard(lock);
    return platform::ReadText(path);
  } catch (const platform::IoError& error) {
    engine::LogError(engine::Format("Error: Reading LogFile: {0}", error.what()));
    return {};
  }
}

engine::Bytes LoggerFile::GetAllBytes() {
  engine::Bytes bytes;
  try {
    const std::scoped_lock guard(lock);
    bytes = platform::ReadBytes(path);
  } catch (const platform::IoError& error) {
    engine::LogError(engine::Format("Error: Reading LogFile: {0}", error.what()));
  }
  return bytes;
}

}  // namespace game
