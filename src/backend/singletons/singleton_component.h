#pragma once

#include "engine/core/format.h"
#include "engine/core/stack_trace.h"
#include "engine/scene/scenes.h"

namespace zarvo::common::utility {

/// The one active component of its type in the loaded scenes, looked up when first needed and after it is destroyed.
template <class TSubclass>
class SingletonComponent : public engine::Component {
 public:
  /// Null, with an error in the log, unless there is exactly one.
  static engine::Ref<TSubclass> Instance() { return instance ? instance : UpdateInstance(false); }
  /// The same, but that there is none is no error.
  static engine::Ref<TSubclass> InstanceOptional() { return instance ? instance : UpdateInstance(true); }

  static engine::Ref<TSubclass> UpdateInstance(bool optional) {
    const auto found = engine::Scenes::FindAll<TSubclass>();
    const std::string subject = "Requested singleton of type " + engine::ClassName(typeid(TSubclass));
    if (found.size() == 1) {
      instance = found.front();
    } else if (found.size() > 1) {
      engine::LogError(engine::Format("{0} has {1}instances.", subject, found.size()));
    } else if (!optional) {
      engine::LogError(subject + " not found.");
    }
    return instance;
  }

 private:
  static inline engine::Ref<TSubclass> instance;
};

}  // namespace zarvo::common::utility
