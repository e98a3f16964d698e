/*
 * Keeps lists of the components owed a Start or a per-frame call, and of what goes at the end of
 * the frame. Lists are swapped out or walked by index, because the calls made from them can add
 * entries.
 */
#include "engine/scene/schedule.h"

#include "engine/core/time.h"

namespace engine {

Schedule& Schedule::Get() {
  [[clang::no_destroy]] static Schedule schedule;
  return schedule;
}

void Schedule::Enlist(Component& component) {
  if (!component.started) unstarted.emplace_back(component);
  for (int call = 0; call < Component::FrameCallCount; ++call) {
    // The flag keeps a component that is disabled and enabled again between two passes from being
    // entered twice.
    if (component.wants[call] && !std::exchange(component.listed[call], true)) callers[call].emplace_back(component);
  }
}

void Schedule::CallStart() {
  // Start may enable further components, which are then started in this same pass.
  while (!unstarted.empty()) {
    for (const Ref<Component>& component : std::exchange(unstarted, {})) {
      if (component && component->live && !std::exchange(component->started, true))
        Guarded([&] { component->Start(); });
    }
  }
}

void Schedule::Call(Component::FrameCall call, void (Component::*method)()) {
  auto& list = callers[call];
  std::erase_if(list, [call](const Ref<Component>& entry) {
    Component* component = entry.Get();
    // Clearing the flag of a dropped entry lets Enlist add the component again later.
    if (component) component->listed[call] = component->live && component->wants[call];
    return !component || !component->listed[call];
  });
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (!component || !component->live || !component->started || component->madeInFrame == Time::Frame()) continue;
    Guarded([&] { (component->*method)(); });
  }
}

void Schedule::EndFrame() {
  // A removal buries what it destroys, and either step can lead to more, so both lists must come
  // out empty.
  while (!removals.empty() || !buried.empty()) {
    for (const Callback<>& removal : std::exchange(removals, {})) removal();
    std::exchange(buried, {}).clear();
  }
}

}  // namespace engine
