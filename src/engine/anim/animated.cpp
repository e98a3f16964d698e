/*
 * Keeps a list of the components that want animating and advances them once in each animation
 * phase. Wake puts a component on the list, and AdvanceAll drops it when it wants no further
 * frame, is disabled or is gone.
 */
#include "engine/anim/animated.h"

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

struct Entry {
  Ref<Component> component;
  Animated* animated;
};

std::vector<Entry>& Entries() {
  // Built on first use and never destroyed, so it can be used during static initialisation and at
  // exit.
  [[clang::no_destroy]] static std::vector<Entry> entries;
  return entries;
}

}  // namespace

const bool Animated::attached = FrameLoop::Attach(Phase::Animation, &Animated::AdvanceAll);

void Animated::Wake(Component& self) {
  wanted = true;
  // The listed flag keeps a component from being entered twice. A disabled one is not entered at
  // all and has to call Wake again once enabled.
  if (self.IsActiveAndEnabled() && !std::exchange(listed, true)) Entries().push_back({self, this});
}

void Animated::AdvanceAll() {
  std::vector<Entry>& entries = Entries();
  // Advance may wake others and so grow the vector. The fixed count leaves those to the next
  // frame, and indexing survives a reallocation.
  for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
    if (!entries[i].component || !entries[i].component->IsActiveAndEnabled()) continue;
    Animated& animated = *entries[i].animated;
    // A clip's event may wake it again from inside the call.
    animated.wanted = false;
    Guarded([&] {
      if (animated.Advance(Time::Delta())) animated.wanted = true;
    });
  }
  std::erase_if(entries, [](const Entry& entry) {
    // This test must come first, as the animated pointer leads into the component and dangles once
    // that is gone.
    if (!entry.component) return true;
    entry.animated->listed = entry.animated->wanted && entry.component->IsActiveAndEnabled();
    return !entry.animated->listed;
  });
}

}  // namespace engine
