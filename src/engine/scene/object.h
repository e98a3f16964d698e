#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"

namespace engine {

/// What cameras and point queries select by. It has no bearing on drawing order.
enum class Layer { Default, UI, Tiles, Stones, NonBlur };
ENGINE_ENUM(Layer, Default, UI, Tiles, Stones, NonBlur)

using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(Layer layer) { return LayerMask{1} << static_cast<int>(layer); }

/// Which pose survives a change of parent.
enum class Keep { World, Local };
/// Whether a search also looks at inactive objects.
enum class Search { Active, All };

/// A parameter that takes an object or any of its components, by reference, pointer or handle.
class AnyObject {
 public:
  AnyObject(std::nullptr_t = nullptr) {}
  AnyObject(Object* object) : object(object) {}
  AnyObject(Object& object) : object(&object) {}
  AnyObject(const Component* component) : object(component ? &component->Host() : nullptr) {}
  AnyObject(const Component& component) : object(&component.Host()) {}
  AnyObject(RectTransform& rect) : object(&rect.Host()) {}
  template <class T>
  AnyObject(const Ref<T>& handle) : AnyObject(handle.Get()) {}

  Object* Get() const { return object; }
  explicit operator bool() const { return object != nullptr; }
  Object& operator*() const { return *operator->(); }
  Object* operator->() const;

 private:
  Object* object = nullptr;
};

/// A node of the one hierarchy: a name, a pose, perhaps a UI rectangle, and components. Its parent owns it.
class Object final : public Tracked {
 public:
  /// A new, active, empty object; without a parent it goes to the top of the active scene.
  static Object& Create(std::string name, AnyObject parent = nullptr);
  /// Copies this template or live object, keeping its local pose. The copy is awake on return, if active.
  Object& Instantiate(AnyObject parent = nullptr) const;

  // Identity
  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  Layer GetLayer() const { return layer; }
  void SetLayer(Layer value) { layer = value; }
  /// The names from the top of the scene down, joined by "/".
  std::string Path() const;

  // Activation
  bool IsActive() const { return active; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool value);

  // Destruction
  /// Disables it now. It stays a readable child until the end of the frame.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyImmediately();
  void DestroyChildren();
  bool IsBeingDestroyed() const { return GetLifeline()->doomed; }
  /// Moves it to the top of the scene that no load replaces.
  void KeepAcrossScenes();

  // Hierarchy
  /// Null at the top of a scene.
  Ref<Object> Parent() const { return TryParent(); }
  Object* TryParent() const { return parent && parent->parent ? parent : nullptr; }
  void SetParent(AnyObject newParent, Keep keep = Keep::World);
  bool IsWithin(const Object& ancestor) const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  Object& Child(int index) const { return *children.at(index); }
  /// A snapshot, safe to walk while the hierarchy changes.
  std::vector<Ref<Object>> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
  /// A child by name, or a descendant by "/" path; inactive ones too.
  Ref<Object> Find(std::string_view path) const;

  // Components
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(&MakeComponent<T>));
  }
  Component& Add(ComponentFactory factory);
  /// `T` may be a base class or an interface; for `Object` it gives the object itself.
  template <class T>
  Ref<T> Get() const;
  /// A plain pointer, for use at once.
  template <class T>
  T* TryGet() const;
  template <class T>
  std::vector<Ref<T>> GetAll() const;
  /// Searches this object and then its descendants, depth first.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::Active) const;
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const;
  /// Searches this object and then its ancestors, active or not.
  template <class T>
  Ref<T> GetInParents() const;
  std::span<const std::unique_ptr<Component>> Components() const { return components; }
  /// Calls the handlers that components bound under `message`. Returns whether there was one.
  bool SendMessage(std::string_view message, const std::string& text = {});

  // Pose in the parent; angles in degrees counter-clockwise
  Vec2 LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vec2 value);
  float LocalRotation() const { return localRotation; }
  void SetLocalRotation(float degrees);
  Vec2 LocalScale() const { return localScale; }
  void SetLocalScale(Vec2 value);
  void SetLocalScale(float value) { SetLocalScale(Vec2(value)); }

  // Pose in the world
  Vec2 Position() const { return WorldMatrix().origin; }
  void SetPosition(Vec2 value);
  /// In [0, 360).
  float Rotation() const;
  void SetRotation(float degrees);
  Vec2 WorldScale() const;
  const Affine& WorldMatrix() const;
  Vec2 ToWorld(Vec2 localPoint) const { return WorldMatrix().Point(localPoint); }
  Vec2 ToLocal(Vec2 worldPoint) const { return WorldMatrix().Inverse().Point(worldPoint); }

  // UI rectangle
  RectTransform* TryRect() const { return rect.get(); }
  /// Throws when there is none.
  RectTransform& Rect() const;
  RectTransform& EnsureRect();
  /// Asks for the layout around this object to be rebuilt at the end of the frame.
  void MarkLayoutDirty();
  /// Hands the marked objects to the layout pass.
  static std::vector<Ref<Object>> TakeDirtyLayouts();

  /// Objects are made by `Create` and `Instantiate`; only they can name a `Key`.
  class Key {
    friend class Object;
    Key() = default;
  };
  Object(Key, std::string name) : name(std::move(name)) {}

 private:
  friend class Component;
  friend class ObjectBuilder;
  friend class RectTransform;
  friend class Scenes;

  /// The invisible object above a scene's or the templates' top-level objects.
  static std::unique_ptr<Object> MakeRoot(std::string name, bool active);

  // Building, with no calls to components until `Introduce`
  Object& AppendChild(std::string childName);
  Component& AppendComponent(ComponentFactory factory);
  Object& CopyInto(Object& newParent, std::vector<std::pair<Tracked*, Tracked*>>& copies) const;
  void Introduce();

  void RefreshActivation();
  void RefreshFlags(std::vector<Component*>& changed);
  static void Synchronize(const std::vector<Component*>& changed);
  void CollectComponents(std::vector<Component*>& found) const;
  void Notify(void (Component::*call)());
  void ChildrenChanged();
  std::unique_ptr<Object> Detach();
  void Remove(Component& component);
  void MarkDead();

  void MoveTo(Vec2 position);
  void InvalidateWorld();

  template <class T>
  void CollectInChildren(Search search, std::vector<Ref<T>>& found) const;

  std::string name;
  std::string tag;
  Layer layer = Layer::Default;
  bool active = true;
  bool activeInHierarchy = false;
  bool destroyRequested = false;
  bool finishing = false;
  bool layoutDirty = false;

  Object* parent = nullptr;
  std::vector<std::unique_ptr<Object>> children;
  std::vector<std::unique_ptr<Component>> components;

  Vec2 localPosition;
  float localRotation = 0;
  Vec2 localScale{1};
  std::unique_ptr<RectTransform> rect;
  mutable Affine world;
  mutable bool worldIsStale = true;
};

// Shorthands that take an object or any of its components. `Destroy` accepts null.
inline void SetActive(AnyObject object, bool active) { object->SetActive(active); }
inline void Destroy(AnyObject object) {
  if (object) object->Destroy();
}

/// Copies the object that carries `original`, and returns the copy's counterpart.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, AnyObject parent = nullptr) {
  return AnyObject(original)->Instantiate(parent).template Get<T>();
}

template <class T>
T* Object::TryGet() const {
  for (const auto& component : components) {
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
Ref<T> Object::Get() const {
  if constexpr (std::same_as<T, Object>) {
    return const_cast<Object*>(this);
  } else {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return {match, *component};
    }
    return nullptr;
  }
}

template <class T>
std::vector<Ref<T>> Object::GetAll() const {
  std::vector<Ref<T>> found;
  for (const auto& component : components) {
    if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match, *component);
  }
  return found;
}

template <class T>
Ref<T> Object::GetInChildren(Search search) const {
  if (Ref<T> own = Get<T>()) return own;
  for (const auto& child : children) {
    if (search == Search::Active && !child->active) continue;
    if (Ref<T> found = child->GetInChildren<T>(search)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> Object::GetAllInChildren(Search search) const {
  std::vector<Ref<T>> found;
  CollectInChildren(search, found);
  return found;
}

template <class T>
void Object::CollectInChildren(Search search, std::vector<Ref<T>>& found) const {
  for (Ref<T>& own : GetAll<T>()) found.push_back(std::move(own));
  for (const auto& child : children) {
    if (search == Search::All || child->active) child->CollectInChildren(search, found);
  }
}

template <class T>
Ref<T> Object::GetInParents() const {
  for (const Object* object = this; object; object = object->parent) {
    if (Ref<T> found = object->Get<T>()) return found;
  }
  return nullptr;
}

}  // namespace engine
