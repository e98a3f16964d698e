#pragma once

#include "engine/core/event.h"
#include "engine/core/time.h"

namespace engine {

/// The places in a frame where the engine's systems do their work, in order.
enum class Phase { Platform, Pointer, Tweens, Animation, BeforeGui, AfterGui, Layout, Count };

/// Steps the world. It draws nothing, so a run gives the same state with or without a window.
class FrameLoop {
 public:
  /// Runs one frame that took `seconds` of real time.
  static void Step(float seconds = Time::FrameSeconds);

  static Event<>& At(Phase phase);
  /// For a system to join a phase as the program loads: `const bool attached = FrameLoop::Attach(...)`.
  static bool Attach(Phase phase, void (*work)());

  /// Runs `action` at the start of the next frame. Any thread may post; services answer this way.
  static void Post(Callback<> action);

  /// Destroys every object, ends every routine and forgets the actions posted for the next frame.
  static void Shutdown();
  /// Sets the frame clock back to where a run starts: no frame stepped, no time passed, and the scale 1.
  static void RewindClock();

 private:
  static void AdvanceClock(float seconds);
  static void RunPosted();
  static void RunFixedSteps();
};

}  // namespace engine
