#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace bake {

/// Runs work and collects its faults, so that one bake reports them all. An exception ends only the job that threw it.
class Jobs {
 public:
  /// Runs `job` on this thread.
  void Try(const std::function<void()>& job);
  /// Calls `job` with each index below `count`, on all cores, and waits.
  void ForEach(std::size_t count, const std::function<void(std::size_t)>& job);

  /// Sorted, each once.
  std::vector<std::string> Faults() const;

 private:
  mutable std::mutex mutex;
  std::set<std::string> faults;
};

}  // namespace bake
