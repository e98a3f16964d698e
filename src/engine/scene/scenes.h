#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

enum class LoadMode { Replace, Additive };

/// A scene on its way in or out. A routine can wait for it; a null one is done.
class SceneLoad {
 public:
  bool IsDone() const { return !request || request->done; }
  /// While this is false the scene stays out, loaded but not activated.
  void AllowActivation(bool allowed) const;
  Wait AsWait() const;

 private:
  friend class Scenes;

  struct Request {
    std::function<void()> carryOut;
    bool allowed = true;
    bool done = false;
  };
  std::shared_ptr<Request> request;
};

/// The loaded scenes (authored under content/scenes/), and searches across them.
class Scenes {
 public:
  // Loading; a request is carried out at the start of a later frame
  static SceneLoad Load(const std::string& name, LoadMode mode = LoadMode::Replace);
  static SceneLoad Unload(const std::string& name);
  /// Replaces all scenes at once; for the first scene of a run.
  static void LoadNow(const std::string& name);
  static bool IsLoaded(std::string_view name);
  /// The scene that takes new objects: the last one loaded in place of others.
  static const std::string& ActiveName();

  /// Raised once a scene's objects are awake, and before they start.
  static Event<const std::string&>& Loaded();
  static Event<const std::string&>& Unloaded();

  // Searches, among active objects
  static Ref<Object> Find(std::string_view name);
  static Ref<Object> FindWithTag(std::string_view tag);
  template <class T>
  static std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> found;
    for (const Object* root : Roots()) {
      for (Ref<T>& component : root->GetAllInChildren<T>()) {
        if (dynamic_cast<const Component&>(*component).Host().IsActiveInHierarchy())
          found.push_back(std::move(component));
      }
    }
    return found;
  }
  template <class T>
  static Ref<T> FindFirst() {
    const std::vector<Ref<T>> all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
  }

  /// The invisible object above each scene's top-level objects, in loading order; the lasting scene's comes last.
  static std::vector<Object*> Roots();

 private:
  friend class FrameLoop;
  friend class Object;

  struct State;
  static State& Get();
  static Object& ActiveRoot();
  static Object& LastingRoot();
  static SceneLoad Enqueue(std::function<void()> carryOut);
  static void CarryOutRequests();
  static void Activate(const std::string& name, LoadMode mode);
  static void Close(Object& root);
  static void CloseAll();
};

}  // namespace engine
