/*
 * Holds the roots of the loaded scenes and a lasting root that scene changes leave alone. Load and
 * Unload only queue a request; CarryOutRequests runs the allowed ones, which lead to Activate or
 * Close. Activate builds the new scene first, then closes what it replaces, and wakes the new
 * objects together.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/assets/content.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/schedule.h"

namespace engine {
namespace {

// Goes depth first, a parent before its children. An inactive object hides its whole subtree, and
// `object` itself is not tested.
template <class Predicate>
Object* FindActiveBelow(const Object& object, const Predicate& matches) {
  for (int i = 0; i < object.ChildCount(); ++i) {
    Object& child = object.Child(i);
    if (!child.IsActiveInHierarchy()) continue;
    if (matches(child)) return &child;
    if (Object* found = FindActiveBelow(child, matches)) return found;
  }
  return nullptr;
}

template <class Predicate>
Ref<Object> FindActive(const Predicate& matches) {
  for (const Object* root : Scenes::Roots()) {
    if (Object* found = FindActiveBelow(*root, matches)) return found;
  }
  return nullptr;
}

// DestroyImmediately detaches the child, so Child(0) is another one each time, and objects added
// by finishing components go too.
void DestroyContents(const Object& root) {
  // Everything is disabled before anything is gone.
  for (const Ref<Object>& object : root.Children()) Destroy(object);
  while (root.ChildCount() > 0) root.Child(0).DestroyImmediately();
}

}  // namespace

struct Scenes::State {
  /// The first is the active one.
  std::vector<std::unique_ptr<Object>> loaded;
  std::unique_ptr<Object> lasting = Object::MakeRoot("Lasting", true);
  std::vector<std::shared_ptr<SceneLoad::Request>> requests;
  Event<const std::string&> onLoaded;
  Event<const std::string&> onUnloaded;
};

void SceneLoad::AllowActivation(bool allowed) const {
  if (request) request->allowed = allowed;
}

Wait SceneLoad::AsWait() const {
  return {[load = *this] { return load.IsDone(); }};
}

Scenes::State& Scenes::Get() {
  [[clang::no_destroy]] static State state;
  return state;
}

SceneLoad Scenes::Load(const std::string& name, LoadMode mode) {
  return Enqueue([name, mode] { Activate(name, mode); });
}

SceneLoad Scenes::Unload(const std::string& name) {
  return Enqueue([name] {
    // A name that is not loaded is no error; the request simply counts as done.
    const auto scene = std::ranges::find(Get().loaded, name, &Object::Name);
    if (scene != Get().loaded.end()) Close(**scene);
  });
}

void Scenes::LoadNow(const std::string& name) { Activate(name, LoadMode::Replace); }

bool Scenes::IsLoaded(std::string_view name) { return std::ranges::count(Get().loaded, name, &Object::Name) > 0; }

const std::string& Scenes::ActiveName() { return ActiveRoot().Name(); }

Event<const std::string&>& Scenes::Loaded() { return Get().onLoaded; }

Event<const std::string&>& Scenes::Unloaded() { return Get().onUnloaded; }

Ref<Object> Scenes::Find(std::string_view name) {
  return FindActive([name](const Object& object) { return object.Name() == name; });
}

Ref<Object> Scenes::FindWithTag(std::string_view tag) {
  return FindActive([tag](const Object& object) { return object.Tag() == tag; });
}

std::vector<Object*> Scenes::Roots() {
  std::vector<Object*> roots;
  for (const auto& root : Get().loaded) roots.push_back(root.get());
  roots.push_back(Get().lasting.get());
  return roots;
}

Object& Scenes::ActiveRoot() {
  // With no scene loaded, an unnamed root takes new objects. A replacing load closes it like the
  // others, but without an Unloaded event.
  if (Get().loaded.empty()) Get().loaded.push_back(Object::MakeRoot("", true));
  return *Get().loaded.front();
}

Object& Scenes::LastingRoot() { return *Get().lasting; }

SceneLoad Scenes::Enqueue(std::function<void()> carryOut) {
  SceneLoad load;
  load.request = std::make_shared<SceneLoad::Request>(std::move(carryOut));
  Get().requests.push_back(load.request);
  return load;
}

void Scenes::CarryOutRequests() {
  // The work may queue further requests, so a copy is walked; the new ones wait for the next call.
  for (const auto& request : std::vector(Get().requests)) {
    if (!request->allowed) continue;
    Guarded(request->carryOut);
    // This is set even if the work threw, so that a routine waiting for the load is not held up
    // forever.
    request->done = true;
  }
  std::erase_if(Get().requests, [](const auto& request) { return request->done; });
}

void Scenes::Activate(const std::string& name, LoadMode mode) {
  const Data objects = Content::Entries("scenes").Find(name);
  if (!objects) throw ContentError("there is no scene '" + name + "'");
  std::unique_ptr<Object> built = Object::MakeRoot(name, true);
  Object& root = *built;
  // A missing scene or a fault in the build throws before any old scene is closed.
  ObjectBuilder::BuildScene(objects, root);

  while (mode == LoadMode::Replace && !Get().loaded.empty()) Close(*Get().loaded.back());
  Get().loaded.push_back(std::move(built));

  // The first object to wake can already find the last.
  std::vector<Component*> waking;
  // Begins below the root, because RefreshFlags would turn an object without a parent inactive.
  for (const auto& object : root.children) object->RefreshFlags(waking);
  Object::Synchronize(waking);
  Loaded().Raise(name);
}

void Scenes::Close(Object& root) {
  DestroyContents(root);
  // The slot is sought only now, since code run by the destruction may have changed the list.
  const auto slot = std::ranges::find(Get().loaded, &root, &std::unique_ptr<Object>::get);
  Schedule::Get().Bury(std::move(*slot));
  Get().loaded.erase(slot);
  // The buried root lasts until the end of the frame, so its name can still be read after its slot
  // is gone.
  if (!root.Name().empty()) Unloaded().Raise(root.Name());
}

void Scenes::CloseAll() {
  Get().requests.clear();
  // The lasting scene is emptied too. The roots themselves stay, and Unloaded is not raised.
  for (const Object* root : Roots()) DestroyContents(*root);
}

}  // namespace engine
