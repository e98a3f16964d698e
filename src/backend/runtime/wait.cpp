#include "backend/runtime/wait.h"

#include "backend/utility/routine_util.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace zarvo::common::utility {

struct Wait::Config::State {
  float time = 0;
  TimeOption timeOption = TimeOption::ScaledTime;
  std::function<bool()> whileCondition;
  std::function<bool()> pauseWhileCondition;
  Callback<const Config&> thenInvoke;
  bool didTimeout = false;
  bool isDone = false;

  double Now() const { return timeOption == TimeOption::UnscaledTime ? engine::Time::Real() : engine::Time::Now(); }
};

Wait::Config::Config() : state(std::make_shared<State>()) {}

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

Wait::Config Wait::Config::ThenInvoke(Callback<const Config&> action) const {
  state->thenInvoke = std::move(action);
  return *this;
}

RoutineHandle Wait::Config::StartRoutine() const { return RoutineUtil::StartRoutine(WaitRoutine()); }

RoutineHandle Wait::Config::StartRoutineOn(engine::Component& host) const { return host.StartRoutine(WaitRoutine()); }

bool Wait::Config::IsDone() const { return state->isDone; }

bool Wait::Config::DidTimeout() const { return state->didTimeout; }

Routine Wait::Config::Run(Config config) {
  State& wait = *config.state;
  double elapsed = 0;
  while (!wait.didTimeout && (!wait.whileCondition || wait.whileCondition())) {
    const double before = wait.Now();
    co_await engine::NextFrame();
    if (wait.time <= 0 || (wait.pauseWhileCondition && wait.pauseWhileCondition())) continue;
    elapsed += wait.Now() - before;
    wait.didTimeout = elapsed > wait.time;
  }
  wait.isDone = true;
  std::exchange(wait.thenInvoke, {})(config);
}

Wait::Config Wait::TimeConfig::On(TimeOption clock) const {
  config.state->timeOption = clock;
  return config;
}

}  // namespace zarvo::common::utility
