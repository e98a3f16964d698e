#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "backend/utility/types.h"

namespace zarvo::common::utility {

/// Steps that each say when they are done, run one after another or side by side. A run goes on even if the queue
/// itself is destroyed. For one thread.
class ActionQueue {
 public:
  /// To be called once. A step that never does so stalls the run.
  using Done = std::function<void()>;
  using Step = std::function<void(Done)>;

  ActionQueue() = default;
  ActionQueue(const ActionQueue&) = delete;
  ActionQueue& operator=(const ActionQueue&) = delete;

  int Count() const { return static_cast<int>(state->steps.size()); }
  void AddAction(Step step) { state->steps.push_back(std::move(step)); }
  void AddAllActionsFromQueue(const ActionQueue& other);
  void Clear() { *state = {}; }

  // While a run is on these do nothing, and their callback is never called
  /// Steps that are added meanwhile get their turn too.
  void RunSequentially(Callback<> callback = {});
  void RunParallel(Callback<> callback = {});
  void AddAndRunSequentially(Step step);

 private:
  struct State {
    std::deque<Step> steps;
    bool running = false;
  };

  static void RunNext(std::shared_ptr<State> state, Callback<> callback);

  std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace zarvo::common::utility
