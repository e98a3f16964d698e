#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Positions and deltas are in screen pixels.
struct PointerEvent {
  Vec2 position;
  Vec2 delta;
  Vec2 pressPosition;
  /// In notches.
  Vec2 wheel;
  /// Also true during the click that ends a drag.
  bool dragging = false;
  /// The graphic that the press landed on.
  Ref<Object> hit;

  /// The pointer's place in the world, as seen by the canvas that `object` is on.
  Vec2 WorldPosition(const Object& object) const;
  Vec2 LocalPosition(const Object& object) const { return object.ToLocal(WorldPosition(object)); }
};

// Each kind of event goes to the nearest object, at or above the graphic hit, that has an enabled handler of that kind.
// Every such handler on that object hears it.

class IPressHandler {
 public:
  virtual ~IPressHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Also when a drag takes the press away.
  virtual void OnPointerUp(const PointerEvent&) {}
};

class IClickHandler {
 public:
  virtual ~IClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnInitializePotentialDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  /// Reaches whoever heard the beginning, even if disabled since.
  virtual void OnEndDrag(const PointerEvent&) {}
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEvent& event) = 0;
};

/// The enabled handlers on one object.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Object& object) {
  std::vector<Ref<Handler>> handlers = object.GetAll<Handler>();
  std::erase_if(handlers, [](const Ref<Handler>& handler) {
    return !dynamic_cast<const Component&>(*handler).IsActiveAndEnabled();
  });
  return handlers;
}

/// The object that gets a `Handler`'s events when `hit` is pressed, or null.
template <class Handler>
Ref<Object> ReceiverFor(Ref<Object> hit) {
  while (hit && HandlersOn<Handler>(*hit).empty()) hit = hit->Parent();
  return hit;
}

}  // namespace engine
