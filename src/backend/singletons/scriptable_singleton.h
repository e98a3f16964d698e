#pragma once

#include "engine/assets/content.h"
#include "engine/core/stack_trace.h"
#include "engine/scene/fields.h"

namespace zarvo::common::utility {

/// Settings that are read once from the content document named after their type. `T` names its members in `Bind`.
template <class T>
class ScriptableSingleton {
 public:
  virtual ~ScriptableSingleton() = default;

  static T& Instance() {
    if (!cachedInstance) Load();
    return *cachedInstance;
  }

 protected:
  /// Only when there is no document, and the defaults stand in.
  virtual void OnCreate() {}

 private:
  static void Load() {
    const std::string fileName = engine::ClassName(typeid(T));
    const engine::Data document = engine::Content::Document(fileName);
    auto settings = std::make_unique<T>();
    if (document) engine::Fields::Of(*settings).Read(document);
    cachedInstance = std::move(settings);
    if (document) return;
    engine::LogWarning("No instance of " + fileName + " found, using default values");
    static_cast<ScriptableSingleton&>(*cachedInstance).OnCreate();
  }

  static inline std::unique_ptr<T> cachedInstance;
};

}  // namespace zarvo::common::utility
