#pragma once

#include <vector>

#include "ui/scroll/nested_scroll_rect.h"

namespace game {

/// Snaps between pages that lie one above the other, the first lowest. A notch of the wheel turns one page.
class PagingScrollRect : public NestedScrollRect {
 public:
  static constexpr float PageHeight = 509;

  void Bind(engine::Fields& fields) override;

  int CurrentIdx() const { return currentIdx; }
  /// Moves nothing.
  void SetIdx(int idx) { currentIdx = idx; }
  /// The highest page that a drag reaches; at first the content's last child.
  int MaxIdx() const { return maxIdx; }
  void SetMaxPage(int idx) { maxIdx = idx; }

  static engine::Vec2 GetAnchorOf(int idx) { return {0, static_cast<float>(idx) * PageHeight}; }
  void ScrollTo(int idx, bool animated);
  bool IsSnapping() const { return isSnapping; }

  void OnEndDrag(const engine::PointerEvent& event) override;
  void OnScroll(const engine::PointerEvent& event) override;

 private:
  void Awake() override;
  void Update() override;

  /// -1, 0 or 1.
  int PagesTurnedByDrag() const;
  void TurnPages(int count);

  int currentIdx = 0;
  int maxIdx = 0;
  bool isSnapping = false;
  engine::Vec2 snapPosition;
  /// A touch pad reports fractions.
  float pendingNotches = 0;
};

}  // namespace game
