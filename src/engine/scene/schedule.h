#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The frame loop's books: who is owed which call, and what goes at the end of the frame.
class Schedule {
 public:
  static Schedule& Get();

  /// Notes a component that has just been enabled.
  void Enlist(Component& component);
  void CallStart();
  void CallFixedUpdate() { Call(Component::FixedCall, &Component::FixedUpdate); }
  void CallUpdate() { Call(Component::UpdateCall, &Component::Update); }
  void CallLateUpdate() { Call(Component::LateCall, &Component::LateUpdate); }
  void CallOnGui() { Call(Component::GuiCall, &Component::OnGui); }

  void AtFrameEnd(Callback<> removal) { removals.push_back(std::move(removal)); }
  /// Keeps the memory of something destroyed until the end of the frame, since its code may still be on the stack.
  void Bury(std::unique_ptr<Tracked> dead) { buried.push_back(std::move(dead)); }
  void EndFrame();

 private:
  void Call(Component::FrameCall call, void (Component::*method)());

  std::vector<Ref<Component>> unstarted;
  std::array<std::vector<Ref<Component>>, Component::FrameCallCount> callers;
  std::vector<Callback<>> removals;
  std::vector<std::unique_ptr<Tracked>> buried;
};

}  // namespace engine
