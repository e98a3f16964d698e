#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <stop_token>
#include <type_traits>

#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"

namespace quenmark::core {

/// Starts work that nobody waits for. If it fails, that is logged and goes no further.
inline void Forget(engine::Routine task) { engine::StartRoutine(engine::Owner::Program(), std::move(task)); }

/// Ends when the load is done, or is cancelled.
inline engine::Routine ToTask(engine::SceneLoad load, std::stop_token cancellation) {
  while (!load.IsDone() && !cancellation.stop_requested()) co_await engine::NextFrame();
}

/// Work on a thread of its own, which a routine can wait for. The destructor waits for it too.
template <class Result>
class WorkerTask {
 public:
  template <class Work>
  explicit WorkerTask(Work work) : future(std::async(std::launch::async, std::move(work))) {}

  /// Gives the worker a moment each frame, or a simulated clock would run far ahead of it.
  engine::Wait AsWait() const {
    return engine::Until([this] { return future.wait_for(std::chrono::milliseconds(2)) == std::future_status::ready; });
  }
  /// Throws what the work threw.
  Result Take() { return future.get(); }

 private:
  std::future<Result> future;
};
template <class Work>
WorkerTask(Work) -> WorkerTask<std::invoke_result_t<Work>>;

/// A service's answer, which a routine can wait for.
template <class Value>
class Answer : public engine::Tracked {
 public:
  /// The callback to give the service. What was answered before is forgotten.
  template <class Argument = const Value&>
  engine::Callback<Argument> Receiver() {
    value.reset();
    return {this, [this](Argument answered) { value.emplace(answered); }};
  }

  engine::Wait AsWait() const {
    return engine::Until([this] { return value.has_value(); });
  }
  const Value& operator*() const { return value.value(); }

 private:
  std::optional<Value> value;
};

}  // namespace quenmark::core
