#pragma once

#include <filesystem>
#include <functional>

namespace drive {

/// An empty folder that goes with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path path;
};

/// Calls `play` under a watchdog and then ends the application. Prints what went wrong; returns whether all was well.
bool RunWatched(const std::function<void()>& play);

}  // namespace drive
