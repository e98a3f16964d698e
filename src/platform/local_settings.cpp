/*
 * Keeps the parsed settings file in memory and hands out its sections. Every entry point takes the
 * same lock, and Section loads the file when the remembered path differs from the current one.
 */
#include "platform/local_settings.h"

#include <mutex>
#include <utility>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "platform/folders.h"

namespace platform {
namespace {

using engine::Json;

constexpr std::string_view FileName = "local-settings.json";

// Guards the two variables below. Being recursive, it lets a thread that holds it enter again from
// a call made under it.
std::recursive_mutex mutex;
Path loadedFile;
Json sections;

/// Reads the file on first use, and again when the data folder has moved.
void Load() {
  const Path file = DataFolder() / FileName;
  // The path is remembered before the file is read, so a missing or broken file is not tried
  // again, or reported again, on each call.
  if (std::exchange(loadedFile, file) == file) return;
  // Cleared first, so that nothing from an earlier folder remains if the new file is missing or
  // broken.
  sections = Json();
  if (!FileExists(file)) return;
  try {
    sections = Json::Parse(ReadText(file)).Members();
  } catch (const std::runtime_error& error) {
    engine::LogWarning(fmt::format("{} is ignored: {}", file.string(), error.what()));
  }
}

}  // namespace

Json LocalSettings::Section(std::string_view name) {
  const std::scoped_lock lock(mutex);
  Load();
  return sections[name];
}

void LocalSettings::Reject(std::string_view name, std::string_view reason) {
  const std::scoped_lock lock(mutex);
  // Read passes over a null section and returns the defaults. The null lasts until the file is
  // loaded anew.
  sections.Set(std::string(name), Json());
  engine::LogWarning(fmt::format("The section \"{}\" of {} is ignored: {}", name, loadedFile.string(), reason));
}

void LocalSettings::Reload() {
  const std::scoped_lock lock(mutex);
  // The next Load finds a different path and reads the file again; until then the old sections
  // stay in memory.
  loadedFile.clear();
}

}  // namespace platform
