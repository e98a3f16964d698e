#pragma once

#include <functional>
#include <utility>

namespace game {

/// Runs an action at the end of its scope, unless `Dispose` has run it before.
class [[nodiscard]] RAII {
 public:
  explicit RAII(std::function<void()> func) : func(std::move(func)) {}
  RAII(const RAII&) = delete;
  RAII& operator=(const RAII&) = delete;
  ~RAII() {
    if (!disposed) func();
  }

  /// Runs the action, every time it is called.
  void Dispose() {
    disposed = true;
    func();
  }

 private:
  std::function<void()> func;
  bool disposed = false;
};

}  // namespace game
