#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

/// A function with an owner, for storing: calling it does nothing when it is empty or the owner is gone.
/// Written `{this, &Shop::Refresh}` or `{this, [this](bool ok) { ... }}`. The function may ignore all the arguments.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Function>
    requires(!std::is_member_function_pointer_v<Function>)
  Callback(Owner owner, Function function) : owner(std::move(owner)) {
    if constexpr (std::is_invocable_v<Function&, Args...>) {
      this->function = std::move(function);
    } else {
      this->function = [function = std::move(function)](Args...) mutable { function(); };
    }
  }

  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  Callback(T* target, Method method) : owner(target) {
    function = [target, method]([[maybe_unused]] Args... args) {
      if constexpr (std::is_invocable_v<Method, T*, Args...>) {
        (target->*method)(std::forward<Args>(args)...);
      } else {
        (target->*method)();
      }
    };
  }

  explicit operator bool() const { return function && owner.IsAlive(); }
  const Owner& GetOwner() const { return owner; }

  /// Calls a copy, so the function may replace or clear the callback that holds it.
  void operator()(Args... args) const {
    if (*this) std::function<void(Args...)>{function}(std::forward<Args>(args)...);
  }

 private:
  Owner owner;
  std::function<void(Args...)> function;
};

}  // namespace engine
