/*
 * Turns pages by shifting the anchored x of the scroll view's content. During a drag the scroll
 * view moves the content; when the drag ends, a page is chosen and ScrollToPage sets a target,
 * which Update then approaches step by step. The page index changes when the snap begins, not when
 * it arrives. GoToPage takes the same index path but puts the content in place at once.
 */
#include "ui/tab_bar/tab_bar_transition_view.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "ui/scroll/paging_scroll_rect.h"
#include "ui/scroll/snap.h"

namespace game {

using namespace engine;

namespace {

constexpr float SpeedSlideThreshold = 400;
/// How many strides the pages must move before a neighbour shows.
constexpr float RevealShare = 0.1f;

}  // namespace

ENGINE_COMPONENT(TabBarTransitionView);

void TabBarTransitionView::Bind(Fields& fields) {
  fields("margin", margin);
  fields("scrollRect", scrollRect);
}

void TabBarTransitionView::AddContentView(Object& page) {
  RectTransform& content = scrollRect->Content();
  contentViews.emplace_back(page);
  page.SetParent(content, Keep::Local);

  // Each page spans a whole stride of the content.
  const auto count = static_cast<float>(PageCount());
  // A new page makes every share smaller, so all pages are anchored again. Among four pages, page
  // 1 spans 0.25 to 0.5 of the content.
  for (int index = 0; index < PageCount(); ++index) {
    const auto left = static_cast<float>(index);
    contentViews[index]->Rect().SetAnchors({left / count, 0}, {(left + 1) / count, 1});
  }
  // With a margin of 0.1, four pages put the right anchor at 1.1 * 4 = 4.4.
  content.SetAnchors(content.AnchorMin(), {(1 + margin) * count, content.AnchorMax().y});
}

Ref<Object> TabBarTransitionView::GetContentView(int index) const {
  return index >= 0 && index < PageCount() ? contentViews[index] : nullptr;
}

// The lower bound is applied last, so that without pages the result is 0 and not -1.
int TabBarTransitionView::ClampPage(int page) const { return std::max(std::min(page, PageCount() - 1), 0); }

float TabBarTransitionView::PageWidth() const { return Canvas::Of(Host())->Root().Rect().Width(); }

// Half a gap centres the page in its stride. For a width of 1000 and a margin of 0.1 the stride is
// 1100, and page 2 rests at -(50 + 2200) = -2250.
float TabBarTransitionView::RestingX(int page) const {
  return -(PageWidth() * margin / 2 + Stride() * static_cast<float>(page));
}

void TabBarTransitionView::SetAnchoredXPosition(float x) const { scrollRect->Content().SetAnchoredX(x + margin / 2); }

void TabBarTransitionView::ShowPage(int page, bool shown) const {
  if (const Ref<Object> view = GetContentView(page)) view->Get<CanvasGroup>()->SetAlpha(shown ? 1 : 0);
}

void TabBarTransitionView::SetPageIndex(int index) {
  pageIndex = index;
  for (int page = 0; page < PageCount(); ++page) {
    ShowPage(page, page == index);
    const Ref<NestedScrollRect> list = contentViews[page]->Get<NestedScrollRect>();
    // Lists on the pages left behind return to vertical position 1; paging ones keep their place.
    if (page != index && list && !list.As<PagingScrollRect>()) list->SetVerticalPosition(1);
  }
  OnPageIndexChange.Raise(*this);
}

void TabBarTransitionView::GoToPage(int page) {
  page = ClampPage(page);
  SetAnchoredXPosition(RestingX(page));
  SetPageIndex(page);
}

void TabBarTransitionView::ScrollToPage(int page) {
  page = ClampPage(page);
  desiredAnchoredXPosition = RestingX(page);
  pageSnapInProgress = true;
  // This hides the page being left at once; if it is a neighbour, UpdateVisibility shows it again
  // while the content is still far enough from rest.
  SetPageIndex(page);
}

void TabBarTransitionView::Update() {
  if (dragging) return;
  if (!pageSnapInProgress) {
    // The window can be resized, and a page at rest would then stand off the screen's middle.
    const float width = PageWidth();
    // The resting width starts at 0, so the first update at rest with pages also puts the current
    // page in place.
    if (width != restingWidth && !contentViews.empty()) SetAnchoredXPosition(RestingX(pageIndex));
    restingWidth = width;
    return;
  }
  if (snap::HasArrived(ContentX(), desiredAnchoredXPosition)) {
    SetAnchoredXPosition(desiredAnchoredXPosition);
    pageSnapInProgress = false;
    scrollRect->StopMovement();
  } else {
    SetAnchoredXPosition(snap::Step(ContentX(), desiredAnchoredXPosition));
  }
  UpdateVisibility();
}

void TabBarTransitionView::UpdateVisibility() const {
  // Measured in strides from rest, positive towards the next page. With a stride of 1100 and page
  // 1 resting at -1150, content at -1370 gives 220 / 1100 = 0.2, so page 2 shows and page 0 is
  // hidden.
  const float towardsNext = (RestingX(pageIndex) - ContentX()) / Stride();
  ShowPage(pageIndex + 1, towardsNext > RevealShare);
  ShowPage(pageIndex - 1, towardsNext < -RevealShare);
}

void TabBarTransitionView::OnEndDrag(const PointerEvent&) {
  dragging = false;
  // The speed must be read before the movement is stopped.
  const float speed = scrollRect->Velocity().x;
  scrollRect->StopMovement();
  if (std::abs(speed) > SpeedSlideThreshold) {
    // A fast swipe turns one page from the current index, however far the drag went. Content that
    // moves left, at a negative speed, brings the next page.
    ScrollToPage(pageIndex + (speed < 0 ? 1 : -1));
  } else {
    // A slow drag goes to the nearest page by rounding: at -1800 with a stride of 1100, 0.5 + 1.64
    // = 2.14 gives page 2.
    ScrollToPage(static_cast<int>(0.5f - ContentX() / Stride()));
  }
}

void TabBarTransitionView::OnApplicationPause(bool /*paused*/) {
  // The release may not be reported once the app is paused, so the drag ends here. OnEndDrag does
  // not read the event, so an empty one will do.
  if (dragging) OnEndDrag({});
}

}  // namespace game
