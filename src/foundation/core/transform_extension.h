#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace game::TransformExtension {

/// The child or "/" path of that name, or else the first such match below the children, depth first.
inline engine::Ref<engine::Object> FindRecursive(engine::AnyObject parent, std::string_view name) {
  engine::Ref<engine::Object> found = parent->Find(name);
  for (int i = 0; !found && i < parent->ChildCount(); ++i) found = FindRecursive(parent->Child(i), name);
  return found;
}

}  // namespace game::TransformExtension
