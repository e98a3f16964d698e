#include "foundation/core/logger_file.h"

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
  PruneLogIfRequired(path);
  file.open(path, std::ios::binary | std::ios::app);
  if (!file) throw platform::IoError("could not open " + path.string());
}

void LoggerFile::PruneLogIfRequired(const std::filesystem::path& path) {
  if (platform::FileExists(path) && platform::FileSize(path) > LargestKeptBytes) platform::DeleteFile(path);
}

void LoggerFile::Log(const engine::LogEntry& entry) {
  const std::scoped_lock guard(lock);
  file.clear();
  file << LogTimeStamp() << ": " << entry.message << '\n';
  if (includeCallStacks) {
    const auto frames = engine::SplitWords(entry.stack, "\r\n");
    for (const std::string& frame : frames) file << frame << '\n';
    if (!frames.empty()) file << '\n';
  }
  if (!file.flush()) throw platform::IoError("could not write to " + path.string());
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
