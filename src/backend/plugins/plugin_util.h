#pragma once

#include <stdexcept>

#include "backend/utility/play_mode.h"
#include "backend/utility/types.h"
#include "engine/core/format.h"
#include "engine/core/stack_trace.h"
#include "engine/scene/scenes.h"

namespace zarvo::common::plugins {

class PluginException : public std::runtime_error {
 public:
  explicit PluginException(const std::string& message = "A native plug-in failed") : std::runtime_error(message) {}
};

class PluginUtil {
 public:
  /// Makes a component to which native code can send messages by its object's name. Without a name, or when that is
  /// taken, the object is named after `T`, with a number if need be.
  template <class T>
  static T& CreateBridgeObject(const OptionalText& name, bool dontDestroyOnLoad) {
    utility::PlayMode::Require("PluginUtil.CreateBridgeObject must be in play mode");
    const std::string typeName = engine::ClassName(typeid(T));
    std::string unique = name.value_or(typeName);
    for (int counter = 1; engine::Scenes::Find(unique); ++counter)
      unique = engine::Format("{0}{1:00}", typeName, counter);
    engine::Object& object = engine::Object::Create(unique);
    if (dontDestroyOnLoad) object.KeepAcrossScenes();
    return object.Add<T>();
  }
};

}  // namespace zarvo::common::plugins
