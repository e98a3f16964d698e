#pragma once

#include "engine/core/ref.h"
#include "services/core/initializable.h"

namespace quenmark::core {

/// A plain service, made on first access and kept for the rest of the run.
template <class T>
class ASingleton : public engine::Tracked {
 public:
  static T& Instance() {
    static T instance;
    return instance;
  }
  static void EnsureInstanceExists() { Instance(); }
};

template <class T>
class ASingletonInitializable : public ASingleton<T>, public IInitializable {};

}  // namespace quenmark::core
