#pragma once

#include <stop_token>
#include <vector>

#include "engine/core/stack_trace.h"
#include "engine/scene/object.h"
#include "services/core/application_utils.h"
#include "services/core/initializable.h"

namespace quenmark::core {

/// A service on an object of its own that outlasts scenes. It is made on first access, and again if it was destroyed.
template <class T>
class AComponentSingleton : public engine::Component {
 public:
  /// Null only while the application quits.
  static engine::Ref<T> Instance() {
    EnsureInstanceExists();
    return instance;
  }
  static bool InstanceExists() { return static_cast<bool>(instance); }
  static void EnsureInstanceExists() {
    if (!instance && !ApplicationUtils::IsQuitting()) instance = CreateInstance();
  }
  /// One that `Instance` does not know of.
  static T& CreateInstance() {
    engine::Object& host = engine::Object::Create(engine::ClassName(typeid(T)));
    host.KeepAcrossScenes();
    return host.Add<T>();
  }

 private:
  static inline engine::Ref<T> instance;
};

template <class T>
class AComponentSingletonInitializable : public AComponentSingleton<T>, public IInitializable {
 public:
  // These leave the service uninitialised when they are cancelled first
  engine::Routine SetInitializedAfterDependencyAsync(const IInitializable* dependency, std::stop_token cancellation) {
    return SetInitializedAfterDependenciesAsync({dependency}, std::move(cancellation));
  }
  engine::Routine SetInitializedAfterDependenciesAsync(std::vector<const IInitializable*> dependencies,
                                                       std::stop_token cancellation) {
    for (const IInitializable* dependency : dependencies) {
      if (!dependency->IsInitialized()) co_await dependency->WaitUntilInitialized(cancellation);
      if (!dependency->IsInitialized()) co_return;
    }
    SetIsInitialized(true);
  }
};

}  // namespace quenmark::core
