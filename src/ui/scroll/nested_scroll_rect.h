#pragma once

#include "ui/scroll/mobile_scroll_rect.h"

namespace game {

/// Hands a drag along an axis that it does not scroll to the drag handlers above it, such as the tab pages' view.
class NestedScrollRect : public MobileScrollRect {
 public:
  void OnInitializePotentialDrag(const engine::PointerEvent& event) override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

 protected:
  bool RoutesToParent() const { return routeToParent; }

 private:
  void SendToAncestors(void (IDragHandler::*handler)(const engine::PointerEvent&),
                       const engine::PointerEvent& event) const;

  bool routeToParent = false;
};

}  // namespace game
