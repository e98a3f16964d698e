#pragma once

#include <vector>

#include "ui/scroll/mobile_scroll_rect.h"

namespace game {

/// The tabs' pages side by side in a scroll view on the same object. It snaps to a page, and hides those out of sight
/// by their `CanvasGroup`.
class TabBarTransitionView : public engine::Component, public engine::IDragHandler {
 public:
  engine::Event<TabBarTransitionView&> OnPageIndexChange;

  void Bind(engine::Fields& fields) override;

  // The pages
  void AddContentView(engine::Object& page);
  /// Null when there is none.
  engine::Ref<engine::Object> GetContentView(int index) const;

  // Turning; a page past an end means that end
  int PageIndex() const { return pageIndex; }
  /// Moves nothing.
  void SetPageIndex(int index);
  void ScrollToPage(int page);
  void GoToPage(int page);

  void OnBeginDrag(const engine::PointerEvent&) override { dragging = true; }
  void OnDrag(const engine::PointerEvent&) override { UpdateVisibility(); }
  void OnEndDrag(const engine::PointerEvent& event) override;

  engine::Ref<MobileScrollRect> scrollRect;

 private:
  void Update() override;
  void OnApplicationPause(bool paused) override;

  int PageCount() const { return static_cast<int>(contentViews.size()); }
  int ClampPage(int page) const;
  float PageWidth() const;
  float Stride() const { return PageWidth() * (1 + margin); }
  float RestingX(int page) const;
  float ContentX() const { return scrollRect->Content().AnchoredPosition().x; }
  void SetAnchoredXPosition(float x) const;
  void ShowPage(int page, bool shown) const;
  void UpdateVisibility() const;

  /// The gap between pages, in page widths.
  float margin = 0.1f;
  std::vector<engine::Ref<engine::Object>> contentViews;
  int pageIndex = 0;
  bool dragging = false;
  bool pageSnapInProgress = false;
  float desiredAnchoredXPosition = 0;
  /// The page width that the page at rest was placed for.
  float restingWidth = 0;
};

}  // namespace game
