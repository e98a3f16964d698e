#include "engine/core/event.h"

namespace engine {

void detail::Prune(Listeners& listeners) {
  std::erase_if(listeners, [](const auto& listener) { return listener->removed || !listener->owner.IsAlive(); });
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    Reset();
    listener = std::move(other.listener);
  }
  return *this;
}

Subscription::operator bool() const {
  const auto joined = listener.lock();
  return joined && !joined->removed;
}

void Subscription::Reset() {
  if (const auto joined = listener.lock()) joined->removed = true;
  listener.reset();
}

}  // namespace engine
