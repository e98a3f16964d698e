#pragma once

#include <string>

#include "engine/scene/object.h"

namespace zarvo::common::utility {

/// Makes a `T` on a new object that no scene load removes.
template <class T>
T& CreateLastingComponent(std::string objectName) {
  engine::Object& object = engine::Object::Create(std::move(objectName));
  object.KeepAcrossScenes();
  return object.Add<T>();
}

}  // namespace zarvo::common::utility
