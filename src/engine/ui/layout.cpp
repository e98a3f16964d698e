/*
 * Measures objects and lays out the dirty ones. UpdateLayouts runs in the Layout phase: it takes
 * the dirty marks, climbs from each to the outermost object it can affect, rebuilds from there
 * down, and then looks again for marks made meanwhile. RebuildLayout does the climb and the
 * rebuild for one object without waiting for that phase.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/frame_loop.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/size_to_content.h"

namespace engine {
namespace {

/// A change can ripple through nested layouts; two that fight each other must not hang the frame.
constexpr int MaxPasses = 8;

template <class T>
T* Working(const Object& object) {
  T* component = object.TryGet<T>();
  return component && component->Enabled() ? component : nullptr;
}

Object& OutermostAffected(Object& object) {
  Object* outer = object.TryParent();
  // Climbs only while the parent has an enabled group and the object is not ignored, so a plain
  // parent ends the chain.
  return outer && Working<LayoutGroup>(*outer) && !LayoutElement::IsIgnored(object) ? OutermostAffected(*outer)
                                                                                    : object;
}

void Arrange(Object& object, Axis axis) {
  if (!object.TryRect() || !object.IsActive()) return;
  // The object takes its own size first, since its group then arranges the children within it.
  if (const auto* fitter = Working<SizeToContent>(object)) fitter->Fit(axis);
  const auto* group = Working<LayoutGroup>(object);
  // The descent stops at an object without an enabled group; layouts below it need marks of their
  // own.
  if (!group) return;
  group->Arrange(axis);
  for (int i = 0; i < object.ChildCount(); ++i) Arrange(object.Child(i), axis);
}

const bool attached = FrameLoop::Attach(Phase::Layout, UpdateLayouts);

}  // namespace

Extent Measure(const Object& object, Axis axis) {
  // The present size stands as the preference when neither a group nor a graphic speaks.
  Extent extent{object.Rect().Size()[static_cast<int>(axis)]};
  if (const auto* group = Working<LayoutGroup>(object)) {
    extent.preferred = group->PreferredLength(axis);
  } else if (const auto* graphic = Working<Graphic>(object)) {
    extent.preferred = axis == Axis::Horizontal ? graphic->PreferredWidth() : graphic->PreferredHeight();
  }
  const auto* element = Working<LayoutElement>(object);
  return element ? element->Adjust(extent, axis) : extent;
}

void RebuildLayout(Object& object) {
  // Widths first: the height of a text depends on its width.
  Object& outermost = OutermostAffected(object);
  Arrange(outermost, Axis::Horizontal);
  Arrange(outermost, Axis::Vertical);
}

void UpdateLayouts() {
  for (int pass = 0; pass < MaxPasses; ++pass) {
    std::vector<Object*> outermost;
    for (const Ref<Object>& dirty : Object::TakeDirtyLayouts()) {
      if (!dirty->IsActiveInHierarchy()) continue;
      Object& top = OutermostAffected(*dirty);
      const bool hasWork = Working<LayoutGroup>(top) || Working<SizeToContent>(top);
      // Siblings marked together can lead to the same group, which is then rebuilt once per pass.
      if (hasWork && std::ranges::count(outermost, &top) == 0) outermost.push_back(&top);
    }
    if (outermost.empty()) return;
    for (Object* object : outermost) RebuildLayout(*object);
  }
}

}  // namespace engine
