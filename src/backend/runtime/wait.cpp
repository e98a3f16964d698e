#include "backend/runtime/wait.h"

#include "backend/utility/logger.h"
#include "backend/utility/routine_util.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace zarvo::common::utility {

struct Wait::Config::State {
  float time = 0;
  TimeOption timeOption = TimeOption::ScaledTime;
  std::function<bool()> whileCondition;
  std::function<bool()> pauseWhileCondition;
  Callback<> thenInvokeAction;
  /// Kept apart from the callback, which reads as empty once its owner is gone: the other kind is still not called.
  bool hasThenInvokeAction = false;
  Callback<const Config&> thenInvokeActionWithConfig;
  bool didTimeout = false;
  bool isDone = false;

  float Now() const {
    return static_cast<float>(timeOption == TimeOption::UnscaledTime ? engine::Time::Real() : engine::Time::Now());
  }
};

Wait::Config::Config() : state(std::make_shared<State>()) {}

void Wait::Log(std::string_view text) { Logger{"Wait"}.Log(text); }

Wait::TimeConfig Wait::Config::For(float seconds) const {
  state->time = seconds;
  return TimeConfig(*this);
}

Wait::Config Wait::Config::While(std::function<bool()> condition) const {
  state->whileCondition = std::move(condition);
  return *this;
}

Wait::Config Wait::Config::PauseWhile(std::function<bool()> condition) const {
  state->pauseWhileCondition = std::move(condition);
  return *this;
}

Wait::Config Wait::Config::ThenInvoke(Callback<> action) const {
  state->hasThenInvokeAction = static_cast<bool>(action);
  state->thenInvokeAction = std::move(action);
  return *this;
}

Wait::Config Wait::Config::ThenInvoke(Callback<const Config&> action) const {
  state->thenInvokeActionWithConfig = std::move(action);
  return *this;
}

RoutineHandle Wait::Config::StartRoutine() const { return RoutineUtil::StartRoutine(WaitRoutine()); }

RoutineHandle Wait::Config::StartRoutineOn(engine::Component& host) const { return host.StartRoutine(WaitRoutine()); }

bool Wait::Config::IsDone() const { return state->isDone; }

bool Wait::Config::DidTimeout() const { return state->didTimeout; }

Routine Wait::Config::Run(Config config) {
  State& wait = *config.state;
  const float start = wait.Now();
  float now = start;
  double totalPaused = 0;
  double currentPause = 0;
  // 0 stands for no pause running.
  float pauseStart = wait.pauseWhileCondition && wait.pauseWhileCondition() ? start : 0;
  while (!wait.whileCondition || wait.whileCondition()) {
    co_await engine::NextFrame();
    if (wait.time <= 0) continue;
    if (wait.pauseWhileCondition) {
      const float previous = now;
      now = wait.Now();
      if (wait.pauseWhileCondition()) {
        if (pauseStart == 0) pauseStart = previous;
        currentPause = now - pauseStart;
      } else if (pauseStart > 0) {
        totalPaused += currentPause;
        currentPause = 0;
        pauseStart = 0;
      }
    } else {
      now = wait.Now();
    }
    if (now - start - (totalPaused + currentPause) > wait.time) {
      wait.didTimeout = true;
      break;
    }
  }
  wait.isDone = true;
  if (wait.hasThenInvokeAction) {
    std::exchange(wait.thenInvokeAction, {})();
  } else {
    std::exchange(wait.thenInvokeActionWithConfig, {})(config);
  }
}

Wait::Config Wait::TimeConfig::On(TimeOption clock) const {
  config.state->timeOption = clock;
  return config;
}

}  // namespace zarvo::common::utility
