#pragma once

#include <stop_token>

#include "engine/core/event.h"
#include "engine/scene/routine.h"

namespace quenmark::core {

/// A service that becomes ready some time after it is made. Those that depend on it register instead of polling, so the
/// order in which services start does not matter.
class IInitializable {
 public:
  virtual ~IInitializable() = default;

  bool IsInitialized() const { return isInitialized; }
  /// Throws `std::logic_error`.
  void ThrowIfNotInitialized() const;

  // Waiting; nothing times out
  /// Runs `action` once: now if the service is ready, and else when it becomes so.
  void RunOnInitialized(engine::Callback<> action);
  void UnregisterRunOnInitialized(const engine::Owner& owner) { OnInitialized.RemoveAllOf(owner); }
  /// Also ends when it is cancelled. The service must outlive the wait.
  engine::Routine WaitUntilInitialized(std::stop_token cancellation) const;

  /// Emptied each time it is raised.
  engine::Event<> OnInitialized;

 protected:
  void SetIsInitialized(bool value);

 private:
  void InvokeOnInitialized();

  bool isInitialized = false;
};

}  // namespace quenmark::core
