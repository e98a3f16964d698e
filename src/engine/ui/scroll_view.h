#pragma once

#include "engine/ui/pointer_event.h"

namespace engine {

class ScrollBar;

enum class MovementType { Unrestricted, Elastic, Clamped };
ENGINE_ENUM(MovementType, Unrestricted, Elastic, Clamped)

enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };
ENGINE_ENUM(ScrollbarVisibility, Permanent, AutoHide, AutoHideAndExpandViewport)

/// Moves its content within a viewport by drag and wheel, with inertia and elastic ends, in unscaled time. The viewport
/// needs a graphic to catch touches and a mask to clip.
class ScrollView : public Component, public IDragHandler, public IScrollHandler {
 public:
  /// Carries the normalized position.
  Event<Vec2> OnValueChanged;

  void Bind(Fields& fields) override;

  RectTransform& Content() const { return content->Rect(); }
  /// By default its own rectangle.
  RectTransform& Viewport() const { return viewport ? viewport->Rect() : Rect(); }

  bool Horizontal() const { return horizontal; }
  void SetHorizontal(bool value) { horizontal = value; }
  bool Vertical() const { return vertical; }
  void SetVertical(bool value) { vertical = value; }

  /// From 0 at the left or the bottom to 1 at the right or the top.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(float value, Axis axis);
  void SetHorizontalPosition(float value) { SetNormalizedPosition(value, Axis::Horizontal); }
  void SetVerticalPosition(float value) { SetNormalizedPosition(value, Axis::Vertical); }

  /// In the content's units a second.
  Vec2 Velocity() const { return velocity; }
  void SetVelocity(Vec2 value) { velocity = value; }
  void StopMovement() { velocity = {}; }
  float DecelerationRate() const { return decelerationRate; }
  void SetDecelerationRate(float value) { decelerationRate = value; }
  bool IsDragging() const { return dragging; }

  void OnInitializePotentialDrag(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging = false; }
  void OnScroll(const PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  /// How far the content, moved by `shift`, would have to go to cover the view again.
  Vec2 OffsetIntoView(Vec2 shift = {}) const;
  /// An axis that does not scroll keeps its value.
  void SetContentAnchoredPosition(Vec2 position);
  /// Where inertia and the elastic ends take the content in `seconds`; updates the velocity.
  Vec2 Glide(float seconds);
  /// The same before a clamped view is held within its ends, for a content now `offset` out of view.
  Vec2 GlideFreely(float seconds, Vec2 offset);
  /// Updates the bars and raises the event, if anything moved.
  void ReportChanges();

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  /// The share of the speed that is left after a second.
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1;
  Vec2 velocity;
  bool dragging = false;

 private:
  /// In the viewport's space, and at least as large as the view.
  Box ContentBox() const;
  void ShowBar(const Ref<ScrollBar>& bar, Axis axis) const;

  Ref<Object> content;
  Ref<Object> viewport;
  Ref<ScrollBar> horizontalScrollbar;
  Ref<ScrollBar> verticalScrollbar;
  ScrollbarVisibility scrollbarVisibility = ScrollbarVisibility::Permanent;
  /// Between a bar and a viewport that makes room for it.
  float scrollbarSpacing = 0;

  Vec2 pointerStart;
  Vec2 contentStart;
  Vec2 lastPosition;
  Box lastContentBox;
  Box lastViewBox;
};

}  // namespace engine
