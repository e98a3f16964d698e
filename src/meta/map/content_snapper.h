#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace game {

class MobileScrollRect;

/// Glides a scroll view's content, once a fling has slowed down, until the child of `parent` nearest to `center`
/// sits on it. It snaps only to the islands the player has reached and the next one. It sits beside the scroll view,
/// which hands it its drags.
class ContentSnapper : public engine::Component, public engine::IDragHandler {
 public:
  void Bind(engine::Fields& fields) override;

  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

  /// Starts a glide that brings the child to the centre along a curve that leaves in the fling's direction.
  void ScrollToChild(const engine::Object& child);
  /// One step of the glide.
  void UpdatePosition();
  /// Of the content, in the world.
  void SetPosition(engine::Vec2 position);

  static constexpr float DistanceThreshold = 0.01f;

 private:
  void Update() override;
  /// The direction of the fling, or none while it is nearly still.
  engine::Vec2 UnitVelocity() const;
  engine::Object& Content() const;

  engine::Ref<MobileScrollRect> scrollRect;
  engine::Ref<engine::Object> parent;
  engine::Ref<engine::Object> center;
  float velocityMin = 500;
  float velocityMin2 = 400;
  float LerpSnapFactor = 0.11f;
  float pos1Scaler = 0.25f;

  bool dragging = false;
  bool slowingDown = false;
  bool pageSnapInProgress = false;
  engine::Vec2 pos0;
  engine::Vec2 pos1;
  engine::Vec2 pos2;
  engine::Vec2 desiredPosition;
  float t = 0;
};

}  // namespace game
