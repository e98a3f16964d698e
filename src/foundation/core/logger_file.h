#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/base64.h"
#include "engine/core/log.h"
#include "platform/files.h"

namespace game {

/// The local time, as every line of a log begins with it.
std::string LogTimeStamp();

/// Appends log entries to a file in the data folder. Usable from any thread. A log is never worth stopping the game
/// for: what it cannot write (the file is a folder, say, or the disk is full) is dropped, and the first such failure is
/// said on the console.
class LoggerFile {
 public:
  static constexpr std::uintmax_t LargestKeptBytes = 0x800000;

  LoggerFile(std::string_view filename, bool includeCallStacks);

  void Log(const engine::LogEntry& entry);
  /// The whole file, or nothing after an error line when it cannot be read.
  std::string GetAll();
  /// The same as bytes, or what was read before an error line.
  engine::Bytes GetAllBytes();

  /// Deletes a file that has outgrown the limit.
  static void PruneLogIfRequired(const std::filesystem::path& path);

 private:
  /// Only the first time.
  void ReportFailure(std::string_view why);

  std::filesystem::path path;
  bool includeCallStacks;
  std::mutex lock;
  std::optional<platform::AppendingFile> file;
  bool failed = false;
};

}  // namespace game
