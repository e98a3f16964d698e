/*
 * Keeps a ready flag and an event in step, so that an action runs at once when the service is
 * ready and otherwise waits in the event until the flag is set.
 */
#include "services/core/initializable.h"

#include <stdexcept>

#include "engine/core/stack_trace.h"

namespace quenmark::core {

void IInitializable::ThrowIfNotInitialized() const {
  if (!isInitialized) throw std::logic_error(engine::ClassName(typeid(*this)) + " is not initialized.");
}

void IInitializable::RunOnInitialized(engine::Callback<> action) {
  if (isInitialized) {
    action();
  } else {
    OnInitialized.Listen(std::move(action));
  }
}

engine::Routine IInitializable::WaitUntilInitialized(std::stop_token cancellation) const {
  while (!isInitialized && !cancellation.stop_requested()) co_await engine::NextFrame();
}

void IInitializable::SetIsInitialized(bool value) {
  // The flag changes before the event is raised, so a listener that calls RunOnInitialized again
  // runs its action directly instead of joining a list that is about to be cleared.
  isInitialized = value;
  if (value) InvokeOnInitialized();
}

void IInitializable::InvokeOnInitialized() {
  OnInitialized.Raise();
  OnInitialized.Clear();
}

}  // namespace quenmark::core
