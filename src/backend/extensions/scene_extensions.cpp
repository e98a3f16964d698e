/*
 * Implements the scene tree shorthands, mostly by recursion from an object down through its
 * children. The recursion depth equals the depth of the tree.
 */
#include "backend/extensions/scene_extensions.h"

namespace zarvo::common::extensions {

using engine::AnyObject;
using engine::Object;
using utility::StringUtility;

Object& Duplicate(AnyObject object) { return object->Instantiate(object->TryParent()); }

// An empty `layerToSkip` equals no layer, so then every object is changed. A skipped object still
// has its children visited.
void SetLayerRecursively(AnyObject object, engine::Layer layer, std::optional<engine::Layer> layerToSkip) {
  if (object->GetLayer() != layerToSkip) object->SetLayer(layer);
  for (const auto& child : object->Children()) SetLayerRecursively(child, layer, layerToSkip);
}

// The first match in depth-first order wins, so a deep match under the first child comes before
// the second child itself. Without a match the result is null.
engine::Ref<Object> FindChild(AnyObject object, std::string_view pattern, StringUtility::MatchType matchType,
                              bool ignoreCase) {
  if (StringUtility::Match(object->Name(), pattern, matchType, ignoreCase)) return *object;
  for (const auto& child : object->Children()) {
    if (const auto found = FindChild(child, pattern, matchType, ignoreCase)) return found;
  }
  return nullptr;
}

// The parent itself is not counted: two children, one of which has three of its own, give 5.
int CountAllChildren(AnyObject parent) {
  int count = 0;
  for (const auto& child : parent->Children()) count += 1 + CountAllChildren(child);
  return count;
}

void AddAndResetChild(AnyObject parent, AnyObject child) {
  // The parent is set before the reset, so that the zeroed local pose is relative to the new
  // parent.
  child->SetParent(parent);
  Reset(child);
}

void Reset(AnyObject object) {
  object->SetLocalPosition({0, 0});
  object->SetLocalRotation(0);
  object->SetLocalScale(1);
}

}  // namespace zarvo::common::extensions
