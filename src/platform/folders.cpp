/*
 * Finds the data and cache folders from the environment or a given path, and remembers them until
 * they are set anew or forgotten.
 */
#include "platform/folders.h"

#include <cstdlib>
#include <mutex>

namespace platform {
namespace {

std::mutex mutex;
// Empty until first asked for. The mutex guards this path and the next.
Path dataFolder;
Path cacheFolder;

// With XDG_CACHE_HOME at /var/c this gives /var/c/varnoth; without it, and HOME at /home/u,
// /home/u/.cache/varnoth.
Path XdgFolder(const char* variable, const char* belowHome) {
  // The XDG rules have a relative path ignored.
  const char* base = std::getenv(variable);
  if (base && Path(base).is_absolute()) return Path(base) / "varnoth";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw IoError(std::string("Neither HOME nor ") + variable + " is set");
  return Path(home) / belowHome / "varnoth";
}

Path Provide(Path& folder, const char* variable, const char* belowHome) {
  const std::scoped_lock lock(mutex);
  if (folder.empty()) folder = XdgFolder(variable, belowHome);
  // Done on every call, so a folder deleted since the last one is there again.
  CreateFolder(folder);
  return folder;
}

}  // namespace

Path DataFolder() { return Provide(dataFolder, "XDG_DATA_HOME", ".local/share"); }

Path CacheFolder() { return Provide(cacheFolder, "XDG_CACHE_HOME", ".cache"); }

void SetDataFolder(const Path& folder) {
  const std::scoped_lock lock(mutex);
  // Made absolute at once, so that a later change of the working directory does not move it.
  dataFolder = std::filesystem::absolute(folder);
  cacheFolder = dataFolder / "cache";
}

void UseDefaultFolders() {
  const std::scoped_lock lock(mutex);
  dataFolder.clear();
  cacheFolder.clear();
}

}  // namespace platform
