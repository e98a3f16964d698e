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
/// Labels that do not fit count as faults only when `mindingLabels`; random play finds every screen in every language.
bool RunWatched(const std::function<void()>& play, bool mindingLabels = true);

}  // namespace drive
