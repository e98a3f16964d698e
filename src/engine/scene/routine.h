#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/callback.h"

namespace engine {

/// What a routine waits for. Anything with an `AsWait()` can stand after `co_await`.
struct Wait {
  std::function<bool()> isOver;
  /// Whether the routine may go on in the very frame in which it began to wait.
  bool mayEndThisFrame = false;

  Wait AsWait() const { return *this; }
};

struct NextFrame {
  Wait AsWait() const;
};

/// Follows the time scale.
struct Seconds {
  float seconds;
  Wait AsWait() const;
};

struct RealSeconds {
  float seconds;
  Wait AsWait() const;
};

/// The condition is tested once a frame.
inline Wait Until(std::function<bool()> condition) { return {std::move(condition)}; }

namespace detail {
struct RoutineState;
}

/// A started routine. Null and finished handles are safe to stop and to wait for.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state) : state(std::move(state)) {}

  bool IsRunning() const;
  void Stop() const;

 private:
  friend class Routine;
  std::shared_ptr<detail::RoutineState> state;
};

/// Work that spans frames, written as a coroutine. It does nothing until it is started, or awaited by another routine.
/// Take parameters by value, and never write one as a capturing lambda. A method of a `Tracked` class ends with its
/// object, wherever it runs.
class [[nodiscard]] Routine {
 public:
  class promise_type {
   public:
    promise_type() = default;
    template <std::derived_from<Tracked> Self, class... Parameters>
    explicit promise_type(const Self& self, const Parameters&...) : self(&self) {}

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    template <class Awaited>
      requires requires(const Awaited& awaited) { awaited.AsWait(); }
    std::suspend_always await_transform(const Awaited& awaited) {
      return Await(awaited.AsWait());
    }
    std::suspend_always await_transform(const RoutineHandle& other);
    /// Runs `child` as a part of this routine: stopping this one stops it too.
    std::suspend_always await_transform(Routine child);

   private:
    friend class Routine;
    std::suspend_always Await(Wait wait);

    Owner self = Owner::Program();
    detail::RoutineState* state = nullptr;
  };

  Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  /// Runs the first step at once. `whenMade` gets the handle before that, in case the step wants it stopped.
  RoutineHandle Start(Owner owner, const std::function<void(const RoutineHandle&)>& whenMade = {}) &&;

 private:
  explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

  std::coroutine_handle<promise_type> coroutine;
};

/// Starts a routine that needs no host: it ends only with `owner`. Components have `StartRoutine` of their own.
inline RoutineHandle StartRoutine(Owner owner, Routine routine) { return std::move(routine).Start(std::move(owner)); }

/// Calls `action` after scaled `seconds`, in a later frame at the earliest, whether or not its owner is active.
RoutineHandle CallAfter(float seconds, Callback<> action);

namespace detail {
void ResumeRoutines();
void StopAllRoutines();
}  // namespace detail

}  // namespace engine
