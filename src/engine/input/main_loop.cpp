#include "engine/input/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/input/event_pump.h"
#include "engine/render/window.h"
#include "engine/scene/application.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

/// Keeps frames at their rate whatever the display's, since several motions count frames.
class Pacer {
 public:
  /// Sleeps until the next frame is due, and returns the time that it covers.
  float AwaitFrame() {
    std::this_thread::sleep_until(due + Frame);
    const Clock::time_point now = Clock::now();
    // A frame that is less than one late is caught up with, so that jitter does not show as uneven motion.
    if (now < due + 2 * Frame) {
      due += Frame;
      return Time::FrameSeconds;
    }
    return std::chrono::duration<float>(now - std::exchange(due, now)).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr auto Frame = std::chrono::round<Clock::duration>(std::chrono::duration<float>(Time::FrameSeconds));

  Clock::time_point due = Clock::now();
};

}  // namespace

void RunUntilQuit(Window& window) {
  constexpr std::chrono::milliseconds Nap(50);
  Pacer pacer;
  for (PumpEvents(window); !Application::IsQuitRequested(); PumpEvents(window)) {
    if (Application::IsPaused()) {
      std::this_thread::sleep_for(Nap);
      continue;
    }
    FrameLoop::Step(pacer.AwaitFrame());
    window.Present();
  }
  Application::End();
}

}  // namespace engine
