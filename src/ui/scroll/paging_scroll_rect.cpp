/*
 * Drags and wheel notches both end in ScrollTo, which sets a target that Update approaches frame
 * by frame while no finger is down. Page idx rests with the content at y = -idx * PageHeight.
 */
#include "ui/scroll/paging_scroll_rect.h"

#include "engine/scene/fields.h"
#include "ui/scroll/snap.h"

namespace game {

using namespace engine;

namespace {

constexpr float FlickSpeed = 1500;
constexpr float TurnDistance = 50;

}  // namespace

ENGINE_COMPONENT(PagingScrollRect);

void PagingScrollRect::Bind(Fields& fields) {
  NestedScrollRect::Bind(fields);
  fields("maxIdx", maxIdx);
}

void PagingScrollRect::Awake() {
  // A bound 0 counts as unset; the outer max keeps empty content from giving -1.
  if (maxIdx == 0) maxIdx = std::max(Content().Host().ChildCount() - 1, 0);
}

void PagingScrollRect::ScrollTo(int idx, bool animated) {
  StopMovement();
  currentIdx = idx;
  // A jump ends a snap under way too, which would otherwise carry the content back to the page it was heading for.
  snapPosition = -GetAnchorOf(idx);
  isSnapping = animated;
  if (!animated) Content().SetAnchoredPosition(snapPosition);
}

void PagingScrollRect::Update() {
  if (!isSnapping || TouchCount() > 0) return;
  const float y = Content().AnchoredPosition().y;
  if (snap::HasArrived(y, snapPosition.y)) {
    Content().SetAnchoredPosition(snapPosition);
    isSnapping = false;
    StopMovement();
  } else {
    Content().SetAnchoredPosition({0, snap::Step(y, snapPosition.y)});
  }
}

void PagingScrollRect::OnEndDrag(const PointerEvent& event) {
  // Read first, because the base call clears the routing flag.
  const bool wasRouted = RoutesToParent();
  NestedScrollRect::OnEndDrag(event);
  if (!wasRouted) TurnPages(PagesTurnedByDrag());
}

int PagingScrollRect::PagesTurnedByDrag() const {
  // Page 2 rests at -1018, so content at -1078 is 60 away, enough to turn even without a flick.
  const float distance = std::abs(Content().AnchoredPosition().y + GetAnchorOf(currentIdx).y);
  if (std::abs(velocity.y) <= FlickSpeed && distance <= TurnDistance) return 0;
  return velocity.y > 0 ? -1 : 1;
}

void PagingScrollRect::OnScroll(const PointerEvent& event) {
  if (TouchCount() > 0) return;
  pendingNotches += event.wheel.y;
  // The whole sum is cleared: three reports of 0.4 turn one page and the extra 0.2 is dropped.
  if (std::abs(pendingNotches) >= 1) TurnPages(std::exchange(pendingNotches, 0) > 0 ? 1 : -1);
}

// A count of 0 still snaps the content back to its page.
void PagingScrollRect::TurnPages(int count) { ScrollTo(std::max(std::min(currentIdx + count, maxIdx), 0), true); }

}  // namespace game
