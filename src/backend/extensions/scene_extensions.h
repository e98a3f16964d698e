#pragma once

#include <optional>

#include "backend/utility/string_utility.h"
#include "engine/scene/object.h"

// Shorthands for the scene tree. Each takes an object or any of its components.

namespace zarvo::common::extensions {

// Components
template <class T>
T& AddComponent(engine::AnyObject object) {
  return object->Add<T>();
}

template <class T>
T& GetOrAdd(engine::AnyObject object) {
  T* present = object->TryGet<T>();
  return present ? *present : AddComponent<T>(object);
}

/// The nearest, beginning with the object itself or with its parent.
template <class T>
engine::Ref<T> GetComponentInParents(engine::AnyObject object, bool includeSelf = true) {
  const engine::Object* first = includeSelf ? object.Get() : object->TryParent();
  return first ? first->GetInParents<T>() : nullptr;
}

// The tree
/// A copy beside the original, in the same pose.
engine::Object& Duplicate(engine::AnyObject object);
/// Objects on `layerToSkip` stay there, though their descendants need not.
void SetLayerRecursively(engine::AnyObject object, engine::Layer layer, std::optional<engine::Layer> layerToSkip = {});
/// Depth first, beginning with the object itself.
engine::Ref<engine::Object> FindChild(
    engine::AnyObject object, std::string_view pattern,
    utility::StringUtility::MatchType matchType = utility::StringUtility::MatchType::Is, bool ignoreCase = true);
int CountAllChildren(engine::AnyObject parent);
void AddAndResetChild(engine::AnyObject parent, engine::AnyObject child);

// The pose
/// To its parent's origin, unturned and unscaled.
void Reset(engine::AnyObject object);
inline void SetPosX(engine::AnyObject object, float x) { object->SetPosition({x, object->Position().y}); }
inline void SetPosY(engine::AnyObject object, float y) { object->SetPosition({object->Position().x, y}); }
inline void SetLocalPosX(engine::AnyObject object, float x) {
  object->SetLocalPosition({x, object->LocalPosition().y});
}
inline void SetLocalPosY(engine::AnyObject object, float y) {
  object->SetLocalPosition({object->LocalPosition().x, y});
}
inline void SetLocalScaleX(engine::AnyObject object, float x) { object->SetLocalScale({x, object->LocalScale().y}); }
inline void SetLocalScaleY(engine::AnyObject object, float y) { object->SetLocalScale({object->LocalScale().x, y}); }

}  // namespace zarvo::common::extensions
