#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/log.h"

namespace engine {

namespace detail {

struct ListenerBase {
  virtual ~ListenerBase() = default;
  Owner owner;
  bool removed = false;
};

using Listeners = std::vector<std::shared_ptr<ListenerBase>>;

/// Drops the listeners that were removed or whose owner is gone.
void Prune(Listeners& listeners);

}  // namespace detail

/// Keeps one listener on its event until it is reset, replaced or destroyed. It may outlive the event.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<detail::ListenerBase> listener) : listener(std::move(listener)) {}
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription() { Reset(); }

  explicit operator bool() const;
  void Reset();

 private:
  std::weak_ptr<detail::ListenerBase> listener;
};

/// Several subscriptions that end together.
class Subscriptions {
 public:
  void operator+=(Subscription subscription) { all.push_back(std::move(subscription)); }
  void Reset() { all.clear(); }

 private:
  std::vector<Subscription> all;
};

/// A list of listeners, called at once and in the order added. A raise reaches those that were listening when it began,
/// whatever they add, remove or raise meanwhile; an exception ends only the listener that threw it.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  /// Listens until the subscription ends or the owner is gone. The arguments are those of `Callback`.
  template <class Target, class Function>
  Subscription Add(Target&& owner, Function function) {
    return Subscription(Append({std::forward<Target>(owner), std::move(function)}));
  }

  /// Listens for as long as the owner lives.
  template <class Target, class Function>
  void Listen(Target&& owner, Function function) {
    Append({std::forward<Target>(owner), std::move(function)});
  }
  void Listen(Callback<Args...> callback) { Append(std::move(callback)); }

  void RemoveAllOf(const Owner& owner) {
    std::erase_if(listeners, [&](const auto& listener) { return listener->owner == owner; });
  }
  void Clear() { listeners.clear(); }

  bool HasListeners() {
    detail::Prune(listeners);
    return !listeners.empty();
  }

  void Raise(Args... args) {
    if (!HasListeners()) return;
    for (const detail::Listeners snapshot = listeners; const auto& listener : snapshot) {
      Guarded([&] { static_cast<const Listener&>(*listener).callback(args...); });
    }
  }

 private:
  struct Listener : detail::ListenerBase {
    Callback<Args...> callback;
  };

  std::weak_ptr<detail::ListenerBase> Append(Callback<Args...> callback) {
    detail::Prune(listeners);
    auto listener = std::make_shared<Listener>();
    listener->owner = callback.GetOwner();
    listener->callback = std::move(callback);
    return listeners.emplace_back(std::move(listener));
  }

  detail::Listeners listeners;
};

}  // namespace engine
