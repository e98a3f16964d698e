#pragma once

#include "engine/core/event.h"

namespace engine {

class Component;

/// The program's life as the game sees it. Components hear the same through their `OnApplication...` calls.
class Application {
 public:
  static Event<bool>& PauseChanged();
  static Event<bool>& FocusChanged();
  static Event<>& Quitting();
  static Event<>& LowMemory();

  static bool IsPaused() { return paused; }
  /// Asks whoever runs the frame loop to end after this frame.
  static void Quit() { quitRequested = true; }
  static bool IsQuitRequested() { return quitRequested; }

  // For whoever runs the frame loop. Pauses and resumes strictly alternate: a repeat is dropped.
  static void SetPaused(bool value);
  static void SetFocused(bool value);
  /// Announces the end, and then destroys everything.
  static void End();

 private:
  template <class... Args>
  static void Broadcast(void (Component::*call)(Args...), Args... args);

  static inline bool paused = false;
  static inline bool focused = true;
  static inline bool quitRequested = false;
};

}  // namespace engine
