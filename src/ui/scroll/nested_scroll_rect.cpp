/*
 * Chooses at the start of each drag whether this view or the handlers above receive it, and keeps
 * to that choice until the drag ends.
 */
#include "ui/scroll/nested_scroll_rect.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(NestedScrollRect);

void NestedScrollRect::OnInitializePotentialDrag(const PointerEvent& event) {
  // A press has no direction yet, so both sides get it.
  SendToAncestors(&IDragHandler::OnInitializePotentialDrag, event);
  MobileScrollRect::OnInitializePotentialDrag(event);
}

void NestedScrollRect::OnBeginDrag(const PointerEvent& event) {
  const float across = std::abs(event.delta.x);
  const float along = std::abs(event.delta.y);
  // In a view that scrolls only vertically, a delta of (8, 3) goes up and (3, 8) stays; an exact
  // diagonal stays too.
  routeToParent = (!horizontal && across > along) || (!vertical && along > across);
  routeToParent ? SendToAncestors(&IDragHandler::OnBeginDrag, event) : MobileScrollRect::OnBeginDrag(event);
}

void NestedScrollRect::OnDrag(const PointerEvent& event) {
  routeToParent ? SendToAncestors(&IDragHandler::OnDrag, event) : MobileScrollRect::OnDrag(event);
}

void NestedScrollRect::OnEndDrag(const PointerEvent& event) {
  routeToParent ? SendToAncestors(&IDragHandler::OnEndDrag, event) : MobileScrollRect::OnEndDrag(event);
  routeToParent = false;
}

void NestedScrollRect::SendToAncestors(void (IDragHandler::*handler)(const PointerEvent&),
                                       const PointerEvent& event) const {
  // Starting at this object instead of its parent would call the same handler again without end.
  for (const Object* above = Host().TryParent(); above; above = above->TryParent()) {
    for (const Ref<IDragHandler>& listener : above->GetAll<IDragHandler>()) (*listener.*handler)(event);
  }
}

}  // namespace game
