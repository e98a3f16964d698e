#include "platform/services/local/service_log.h"

#include <utility>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/folders.h"

namespace platform {
namespace {

Path CurrentFile() { return DataFolder() / "services.log"; }
Path OldFile() { return DataFolder() / "services.old.log"; }

std::string Prefix(std::string_view service) { return engine::Format("[{0}] ", service); }

}  // namespace

void ServiceLog::Write(std::string_view service, std::string_view text) {
  static bool failureReported = false;
  try {
    const Path file = CurrentFile();
    // The size is checked before appending, so a file can pass the limit by its last line.
    if (FileExists(file) && FileSize(file) >= MaxFileBytes) MoveFile(file, OldFile());
    // `Read` finds entries by the prefix of each line, so a line break within the text would lose
    // the rest.
    AppendText(file, Prefix(service) + engine::Replace(text, "\n", " ") + '\n');
  } catch (const IoError& error) {
    // Only the first failure in a run is logged; later ones are dropped silently.
    if (!std::exchange(failureReported, true)) engine::LogWarning(error.what());
  }
}

std::vector<std::string> ServiceLog::Read(std::string_view service) {
  const std::string prefix = Prefix(service);
  std::vector<std::string> lines;
  for (const Path& file : {OldFile(), CurrentFile()}) {
    if (!FileExists(file)) continue;
    for (const std::string& line : engine::Split(ReadText(file), '\n')) {
      if (line.starts_with(prefix)) lines.push_back(line.substr(prefix.size()));
    }
  }
  return lines;
}

}  // namespace platform
