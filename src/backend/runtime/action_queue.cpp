#include "backend/runtime/action_queue.h"

namespace zarvo::common::utility {

void ActionQueue::AddAllActionsFromQueue(const ActionQueue& other) {
  for (Step& step : std::deque(other.state->steps)) AddAction(std::move(step));
}

void ActionQueue::RunSequentially(Callback<> callback) {
  if (!std::exchange(state->running, true)) RunNext(state, std::move(callback));
}

void ActionQueue::RunParallel(Callback<> callback) {
  if (state->running) return;
  if (state->steps.empty()) return callback();
  state->running = true;
  const Done done = [state = state, callback, left = std::make_shared<int>(Count())] {
    if (--*left != 0) return;
    state->running = false;
    callback();
  };
  for (const Step& step : std::deque(state->steps)) step(done);
  state->steps.clear();
}

void ActionQueue::AddAndRunSequentially(Step step) {
  AddAction(std::move(step));
  RunSequentially();
}

void ActionQueue::RunNext(std::shared_ptr<State> state, Callback<> callback) {
  if (state->steps.empty()) {
    state->running = false;
    return callback();
  }
  const Step step = std::move(state->steps.front());
  state->steps.pop_front();
  step([state, callback] { RunNext(state, callback); });
}

}  // namespace zarvo::common::utility
