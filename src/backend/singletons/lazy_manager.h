#pragma once

#include "backend/utility/lasting_component.h"
#include "engine/core/stack_trace.h"

namespace zarvo::common::utility {

/// A component that is made when first asked for, on a lasting object named after its type.
template <class T>
class LazyManager : public engine::Component {
 public:
  static T& Instance() {
    if (!instance) instance = CreateLastingComponent<T>(engine::ClassName(typeid(T)));
    return *instance;
  }

 private:
  static inline engine::Ref<T> instance;
};

}  // namespace zarvo::common::utility
