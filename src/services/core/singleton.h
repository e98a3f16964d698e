#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "services/core/initializable.h"

namespace quenmark::core {

namespace detail {
/// How to forget each service made so far, the last made first.
inline std::vector<std::function<void()>>& SingletonsMade() {
  static std::vector<std::function<void()>> made;
  return made;
}
}  // namespace detail

/// Forgets every plain service, so that each is made afresh on its next access, as in a new run.
inline void ForgetSingletons() {
  std::vector<std::function<void()>> made = std::exchange(detail::SingletonsMade(), {});
  for (auto forget = made.rbegin(); forget != made.rend(); ++forget) (*forget)();
}

/// A plain service, made on first access and kept for the rest of the run. The main thread makes it.
template <class T>
class ASingleton : public engine::Tracked {
 public:
  static T& Instance() {
    if (!Made()) {
      Made() = std::make_unique<T>();
      detail::SingletonsMade().emplace_back([] { Made().reset(); });
    }
    return *Made();
  }
  static void EnsureInstanceExists() { Instance(); }

 private:
  static std::unique_ptr<T>& Made() {
    static std::unique_ptr<T> made;
    return made;
  }
};

template <class T>
class ASingletonInitializable : public ASingleton<T>, public IInitializable {};

}  // namespace quenmark::core
