/*
 * Passes pauses, focus changes and the end of the program on to live components first and then to
 * the listeners of the matching event.
 */
#include "engine/scene/application.h"

#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"

namespace engine {

template <class... Args>
void Application::Broadcast(void (Component::*call)(Args...), Args... args) {
  for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
    // Checked just before each call, because an earlier one may have destroyed or disabled this
    // component.
    if (component && component->IsActiveAndEnabled()) Guarded([&] { ((*component).*call)(args...); });
  }
}

Event<bool>& Application::PauseChanged() {
  static Event<bool> event;
  return event;
}

Event<bool>& Application::FocusChanged() {
  static Event<bool> event;
  return event;
}

Event<>& Application::Quitting() {
  static Event<> event;
  return event;
}

Event<>& Application::LowMemory() {
  static Event<> event;
  return event;
}

void Application::SetPaused(bool value) {
  // The new value is stored before anyone is told, so handlers that ask IsPaused get it, and a
  // repeated call stops here.
  if (std::exchange(paused, value) == value) return;
  Broadcast(&Component::OnApplicationPause, value);
  PauseChanged().Raise(value);
}

void Application::SetFocused(bool value) {
  if (std::exchange(focused, value) == value) return;
  Broadcast(&Component::OnApplicationFocus, value);
  FocusChanged().Raise(value);
}

void Application::End() {
  Broadcast(&Component::OnApplicationQuit);
  Quitting().Raise();
  FrameLoop::Shutdown();
}

}  // namespace engine
