#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;
class Fields;
class Object;
class RectTransform;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

/// A piece of behaviour on an object. Set up in `Awake`, not in a constructor: there is no host yet.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  /// Names the members that templates fill and copies carry over.
  virtual void Bind(Fields&) {}

  Object& Host() const { return *host; }
  /// The name templates give it; empty for a kind that is not registered.
  std::string_view TypeName() const;
  /// The host's rectangle; throws when it has none.
  RectTransform& Rect() const;

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  /// True from `OnEnable` to `OnDisable`.
  bool IsActiveAndEnabled() const { return live; }

  /// Runs the first step at once. The routine ends when the host is deactivated or destroyed; an inactive host starts
  /// none.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Removes this component alone: disabled now, gone at the end of the frame.
  void DestroyComponent();

  /// Called on a template or scene once all its fields are read; throws `ContentError` for what they cannot show alone.
  virtual void CheckContent() {}
  /// Called after an animation clip has written to bound fields.
  virtual void OnFieldsAnimated() {}

 protected:
  /// Listens to `event` until the next `OnDisable`; for use in `OnEnable`.
  template <class... Args, class Function>
    requires(!std::is_member_function_pointer_v<Function>)
  void ListenWhileEnabled(Event<Args...>& event, Function function) {
    whileEnabled += event.Add(this, std::move(function));
  }
  template <class... Args, class Self, class Method>
  void ListenWhileEnabled(Event<Args...>& event, Method Self::* method) {
    whileEnabled += event.Add(static_cast<Self*>(this), method);
  }

  // Lifetime
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Surroundings; heard by every component that is awake
  virtual void OnChildrenChanged() {}
  /// The host or an ancestor got another parent.
  virtual void OnParentChanged() {}
  virtual void OnRectChanged() {}

  // The application; heard by every component that is active and enabled
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Application;
  friend class Object;
  friend class ObjectBuilder;
  friend class RectTransform;
  friend class Schedule;

  enum FrameCall { FixedCall, UpdateCall, LateCall, GuiCall, FrameCallCount };

  // Every frame. Where one is not overridden, its first call is also its last.
  virtual void FixedUpdate() { wants[FixedCall] = false; }
  virtual void Update() { wants[UpdateCall] = false; }
  virtual void LateUpdate() { wants[LateCall] = false; }
  /// Once a frame, after all clicks and updates; also the place for the immediate-mode GUI.
  virtual void OnGui() { wants[GuiCall] = false; }

  /// Makes the calls that bring this component in line with its host. Safe to re-enter.
  void Synchronize();
  void Finish();

  Object* host = nullptr;
  ComponentFactory factory = nullptr;
  std::int64_t madeInFrame = 0;
  bool enabled = true;
  bool awake = false;
  bool live = false;
  bool started = false;
  bool leaving = false;
  std::array<bool, FrameCallCount> wants{true, true, true, true};
  std::array<bool, FrameCallCount> listed{};
  std::vector<RoutineHandle> routines;
  Subscriptions whileEnabled;
};

bool RegisterComponent(std::string_view name, ComponentFactory factory);
/// Null for an unknown name.
ComponentFactory FindComponentFactory(std::string_view name);
/// Every registered name, in order.
std::vector<std::string_view> ComponentNames();

}  // namespace engine

/// Lets templates name a component. Write it in the source file, inside the class's namespace.
#define ENGINE_COMPONENT(Type)                          \
  [[maybe_unused]] static const bool registered##Type = \
      ::engine::RegisterComponent(#Type, &::engine::MakeComponent<Type>)
