/*
 * Runs coroutines whose states Running() keeps alive and ResumeRoutines tests for waits that are
 * over. Awaiting stores a Wait in the routine's state and suspends; Execute later resumes the
 * coroutine up to its next wait. A started routine finishes through End, which destroys the
 * coroutine, or leaves that to Execute if it is called from inside a step.
 */
#include "engine/scene/routine.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

struct detail::RoutineState : std::enable_shared_from_this<RoutineState> {
  std::coroutine_handle<> coroutine;
  Owner owner;
  Owner self;
  Wait wait;
  std::int64_t waitingSince = 0;
  bool executing = false;
  bool ended = false;
  RoutineHandle child;
  std::vector<std::weak_ptr<RoutineState>> waiters;

  // Two lifetimes count: that of the owner given to Start, and that of the object whose method the
  // coroutine is.
  bool IsRunning() const { return !ended && owner.IsAlive() && self.IsAlive(); }

  void End() {
    ended = true;
    std::exchange(child, {}).Stop();
    // A routine that is stopped from inside runs on to its next wait.
    if (executing || !coroutine) return;
    wait = {};
    // The handle is cleared before the destruction, so an End reached from a destructor inside the
    // coroutine finds nothing left to destroy.
    std::exchange(coroutine, {}).destroy();
  }

  void Execute() {
    executing = true;
    child = {};
    coroutine.resume();
    executing = false;
    if (ended || coroutine.done()) End();
  }

  void ResumeIfDue() {
    if (!IsRunning()) return End();
    if (executing || (waitingSince == Time::Frame() && !wait.mayEndThisFrame)) return;
    bool isOver = false;
    // A condition that throws ends the routine.
    if (!Guarded([&] { isOver = wait.isOver(); })) return End();
    if (isOver) Execute();
    if (!ended) return;
    // Those who wait go on at once, so that nesting routines costs no frames.
    for (const auto& waiter : std::exchange(waiters, {})) {
      if (const auto state = waiter.lock()) state->ResumeIfDue();
    }
  }
};

namespace {

std::vector<std::shared_ptr<detail::RoutineState>>& Running() {
  [[clang::no_destroy]] static std::vector<std::shared_ptr<detail::RoutineState>> running;
  return running;
}

Routine WaitThenCall(float seconds, Callback<> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

Wait NextFrame::AsWait() const {
  return {[] { return true; }};
}

Wait Seconds::AsWait() const {
  return {[end = Time::Now() + seconds] { return Time::Now() >= end; }};
}

Wait RealSeconds::AsWait() const {
  return {[end = Time::Real() + seconds] { return Time::Real() >= end; }};
}

bool RoutineHandle::IsRunning() const { return state && state->IsRunning(); }

void RoutineHandle::Stop() const {
  // The copy keeps the state alive should End destroy the coroutine that holds this very handle.
  if (const auto stopped = state) stopped->End();
}

void Routine::promise_type::unhandled_exception() { LogCurrentException(); }

std::suspend_always Routine::promise_type::Await(Wait wait) {
  state->wait = std::move(wait);
  state->waitingSince = Time::Frame();
  return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) {
  if (other.IsRunning()) other.state->waiters.push_back(state->weak_from_this());
  return Await({[other] { return !other.IsRunning(); }});
}

std::suspend_always Routine::promise_type::await_transform(Routine child) {
  // If this routine was stopped earlier in the same step, the child never starts; suspending
  // returns to Execute, which ends the routine.
  if (state->ended) return {};
  // The child is recorded before its first step, so if that step stops this routine, End reaches
  // the child too.
  return await_transform(
      std::move(child).Start(state->owner, [this](const RoutineHandle& made) { state->child = made; }));
}

Routine::~Routine() {
  if (coroutine) coroutine.destroy();
}

RoutineHandle Routine::Start(Owner owner, const std::function<void(const RoutineHandle&)>& whenMade) && {
  if (!coroutine || !owner.IsAlive() || !coroutine.promise().self.IsAlive()) return {};
  const auto state = std::make_shared<detail::RoutineState>();
  state->owner = std::move(owner);
  state->self = coroutine.promise().self;
  // A plain pointer is enough, since the state owns the coroutine and thereby this promise.
  coroutine.promise().state = state.get();
  state->coroutine = std::exchange(coroutine, {});
  Running().push_back(state);

  RoutineHandle handle(state);
  if (whenMade) whenMade(handle);
  state->Execute();
  return handle;
}

RoutineHandle CallAfter(float seconds, Callback<> action) {
  const Owner owner = action.GetOwner();
  return StartRoutine(owner, WaitThenCall(seconds, std::move(action)));
}

void detail::ResumeRoutines() {
  auto& running = Running();
  // A resumed routine may start others and grow the list, hence the index and the count taken
  // beforehand; newcomers are left to the next pass.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) running[i]->ResumeIfDue();
  std::erase_if(running, [](const auto& state) { return state->ended; });
}

void detail::StopAllRoutines() {
  for (const auto& state : std::exchange(Running(), {})) state->End();
}

}  // namespace engine
