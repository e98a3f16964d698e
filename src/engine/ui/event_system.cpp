/*
 * Turns the polled pointer into calls on handler interfaces. SendEvents runs in the Pointer phase
 * and holds at most one Gesture, which is made on the press, followed while the pointer is held,
 * and ended on release or when no event system is enabled. The gesture settles its click, drag and
 * press receivers as the pointer goes down; after that, a drag can cancel the click but no new
 * receiver is picked. Wheel input is sent only when no gesture is under way.
 */
#include "engine/ui/event_system.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

/// How far a press travels before it is a drag, as a share of the screen's height.
constexpr float DragThreshold = 12.f / 960;

// Holds raw pointers, so OnEnable and OnDisable must stay paired.
std::vector<EventSystem*> enabledSystems;
Ref<Object> selected;

Ref<Object> ObjectUnderPointer() {
  const Ref<Graphic> graphic = Raycaster::TopmostAt(Input::PointerPosition());
  return graphic ? Ref(&graphic->Host()) : nullptr;
}

template <class Handler>
using Handlers = std::vector<Ref<Handler>>;

template <class Handler>
Handlers<Handler> HandlersOf(const Ref<Object>& object) {
  return object ? HandlersOn<Handler>(*object) : Handlers<Handler>();
}

template <class Handler>
void Send(const Handlers<Handler>& handlers, void (Handler::*call)(const PointerEvent&), const PointerEvent& event) {
  for (const Ref<Handler>& handler : handlers) {
    // The reference is checked just before each call, since one handler may destroy the next.
    if (handler) Guarded([&] { ((*handler).*call)(event); });
  }
}

/// One press, from the pointer going down to its release.
class Gesture {
 public:
  Gesture() {
    event.position = event.pressPosition = Input::PointerPosition();
    event.hit = ObjectUnderPointer();
    clickTarget = ReceiverFor<IClickHandler>(event.hit);
    dragTarget = ReceiverFor<IDragHandler>(event.hit);
    pressed = HandlersOf<IPressHandler>(ReceiverFor<IPressHandler>(event.hit));
    // Set before any handler runs, so OnPointerDown already sees the new selection.
    selected = ReceiverFor<Selectable>(event.hit);
    Send(pressed, &IPressHandler::OnPointerDown, event);
    Send(HandlersOf<IDragHandler>(dragTarget), &IDragHandler::OnInitializePotentialDrag, event);
  }

  void Follow() {
    event.position = Input::PointerPosition();
    event.delta = Input::PointerDelta();
    if (!dragTarget || event.delta == Vec2()) return;
    // On a screen 1920 pixels high the threshold is 12 / 960 * 1920 = 24 pixels from the press.
    if (!event.dragging && Distance(event.position, event.pressPosition) >= DragThreshold * Screen::Size().y)
      BeginDrag();
    if (event.dragging) Send(HandlersOf<IDragHandler>(dragTarget), &IDragHandler::OnDrag, event);
  }

  void End(bool mayClick) {
    event.delta = {};
    Send(pressed, &IPressHandler::OnPointerUp, event);
    // Receivers are compared and not the objects hit, so the pointer may slide from one graphic to
    // another that leads to the same receiver.
    if (mayClick && clickTarget && ReceiverFor<IClickHandler>(ObjectUnderPointer()) == clickTarget) {
      Send(HandlersOf<IClickHandler>(clickTarget), &IClickHandler::OnPointerClick, event);
    }
    // The list is empty unless BeginDrag ran, so a plain press ends without an OnEndDrag.
    Send(dragged, &IDragHandler::OnEndDrag, event);
  }

 private:
  void BeginDrag() {
    // A mouse moves a pixel at a time, and only the whole way so far tells a drag's direction.
    PointerEvent beginning = event;
    beginning.delta = event.position - event.pressPosition;
    dragged = HandlersOf<IDragHandler>(dragTarget);
    Send(dragged, &IDragHandler::OnBeginDrag, beginning);
    event.dragging = true;
    // An object that takes both keeps its click and its press through the drag.
    if (clickTarget == dragTarget) return;
    clickTarget = nullptr;
    // Emptying the list here keeps End from sending a second OnPointerUp.
    Send(std::exchange(pressed, {}), &IPressHandler::OnPointerUp, event);
  }

  PointerEvent event;
  Ref<Object> clickTarget;
  Ref<Object> dragTarget;
  Handlers<IPressHandler> pressed;
  Handlers<IDragHandler> dragged;
};

void SendWheel() {
  const PointerEvent event{.position = Input::PointerPosition(), .wheel = Input::Wheel(), .hit = ObjectUnderPointer()};
  Send(HandlersOf<IScrollHandler>(ReceiverFor<IScrollHandler>(event.hit)), &IScrollHandler::OnScroll, event);
}

void SendEvents() {
  static std::optional<Gesture> gesture;
  const bool open = !enabledSystems.empty();
  // Passing `open` denies the click when the gesture ends because the last event system went away.
  if (gesture && (!open || !Input::PointerHeld())) std::exchange(gesture, std::nullopt)->End(open);
  if (!open) return;
  if (Input::PointerDown()) {
    gesture.emplace();
  } else if (gesture) {
    gesture->Follow();
  } else if (Input::Wheel() != Vec2()) {
    SendWheel();
  }
}

const bool attached = FrameLoop::Attach(Phase::Pointer, SendEvents);

}  // namespace

ENGINE_COMPONENT(EventSystem);

Vec2 PointerEvent::WorldPosition(const Object& object) const {
  const Canvas* canvas = Canvas::Of(object);
  return (canvas ? canvas->View() : Camera::MainView()).ScreenToWorld(position);
}

Ref<EventSystem> EventSystem::Current() { return enabledSystems.empty() ? nullptr : enabledSystems.front(); }

bool EventSystem::IsPointerOverUI() { return static_cast<bool>(ObjectUnderPointer()); }

Ref<Object> EventSystem::Selected() { return selected; }

void EventSystem::SetSelected(AnyObject object) { selected = object.Get(); }

void EventSystem::OnEnable() { enabledSystems.push_back(this); }

void EventSystem::OnDisable() { std::erase(enabledSystems, this); }

}  // namespace engine
