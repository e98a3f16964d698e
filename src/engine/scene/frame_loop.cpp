/*
 * Runs a frame as a set sequence: the clock moves first, then posted actions, scene requests,
 * fixed steps, updates, routines and GUI take their turns around the phase events. One shared
 * LoopState keeps the listeners, the unpaid fixed-step time and the posted actions. Its mutex
 * guards only the posted list, which other threads may fill.
 */
#include "engine/scene/frame_loop.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "engine/scene/scenes.h"
#include "engine/scene/schedule.h"

namespace engine {
namespace {

/// After a stall the game goes on from where it was instead of leaping ahead.
constexpr float LongestFrame = 1.f / 3;
constexpr int MaxFixedSteps = 20;

struct LoopState {
  std::array<Event<>, static_cast<int>(Phase::Count)> phases;
  double fixedDebt = 0;
  std::mutex postLock;
  std::vector<Callback<>> posted;
};

LoopState& State() {
  [[clang::no_destroy]] static LoopState state;
  return state;
}

}  // namespace

void FrameLoop::Step(float seconds) {
  Schedule& schedule = Schedule::Get();
  AdvanceClock(seconds);

  At(Phase::Platform).Raise();
  RunPosted();
  Scenes::CarryOutRequests();
  schedule.CallStart();
  RunFixedSteps();
  At(Phase::Pointer).Raise();
  schedule.CallUpdate();

  At(Phase::Tweens).Raise();
  detail::ResumeRoutines();
  At(Phase::Animation).Raise();

  schedule.CallLateUpdate();
  At(Phase::BeforeGui).Raise();
  schedule.CallOnGui();
  At(Phase::AfterGui).Raise();
  schedule.CallStart();

  schedule.EndFrame();
  At(Phase::Layout).Raise();
}

Event<>& FrameLoop::At(Phase phase) { return State().phases.at(static_cast<int>(phase)); }

bool FrameLoop::Attach(Phase phase, void (*work)()) {
  At(phase).Listen(Owner::Program(), work);
  return true;
}

void FrameLoop::Post(Callback<> action) {
  const std::scoped_lock guard(State().postLock);
  State().posted.push_back(std::move(action));
}

void FrameLoop::Shutdown() {
  Scenes::CloseAll();
  detail::StopAllRoutines();
  Schedule::Get().EndFrame();
  const std::scoped_lock guard(State().postLock);
  State().posted.clear();
  State().fixedDebt = 0;
}

void FrameLoop::RewindClock() {
  Time::frame = 0;
  Time::delta = Time::unscaledDelta = 0;
  Time::scale = 1;
  Time::now = 0;
  Time::real = 0;
}

void FrameLoop::AdvanceClock(float seconds) {
  ++Time::frame;
  Time::unscaledDelta = seconds;
  Time::real += seconds;
  // The cap comes before the scale and touches game time only: with seconds 2 and scale 0.5, delta
  // is 1/6 while real gains the full 2.
  Time::delta = std::min(seconds, LongestFrame) * Time::scale;
  Time::now += Time::delta;
}

void FrameLoop::RunPosted() {
  std::vector<Callback<>> due;
  {
    const std::scoped_lock guard(State().postLock);
    // The list is taken under the lock but run without it, so an action may itself call Post; what
    // it posts waits for the next frame.
    due.swap(State().posted);
  }
  for (const Callback<>& action : due) Guarded(action);
}

void FrameLoop::RunFixedSteps() {
  double& debt = State().fixedDebt;
  // Time too short for a whole step stays in the debt for later frames, and the cap allows at most
  // 20 steps in one frame.
  debt = std::min(debt + Time::delta, double{Time::FixedSeconds} * MaxFixedSteps);
  // Fixed updates see the fixed step as Time::delta, so the frame's own value is set aside and put
  // back for CallUpdate.
  const float frameDelta = std::exchange(Time::delta, Time::FixedSeconds);
  for (; debt >= Time::FixedSeconds; debt -= Time::FixedSeconds) Schedule::Get().CallFixedUpdate();
  Time::delta = frameDelta;
}

}  // namespace engine
