#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "backend/utility/types.h"

namespace engine {
class Component;
}

namespace zarvo::common::utility {

/// A wait that is put together and then started, once:
///
///   Wait::For(2).UnscaledSeconds().ThenInvoke(Callback<>{this, &Door::Close}).StartRoutine();
class Wait {
 public:
  enum class TimeOption { ScaledTime, UnscaledTime };
  class TimeConfig;

  /// Copies stand for the same wait.
  class Config {
   public:
    Config();

    // It ends when the time is over or the condition fails, whichever is first. 0 seconds is no limit
    TimeConfig For(float seconds) const;
    Config While(std::function<bool()> condition) const;
    /// Time in which this holds does not count.
    Config PauseWhile(std::function<bool()> condition) const;
    /// Of the two kinds of callback, only the one without an argument is called when both are set.
    Config ThenInvoke(Callback<> action) const;
    Config ThenInvoke(Callback<const Config&> action) const;

    RoutineHandle StartRoutine() const;
    RoutineHandle StartRoutineOn(engine::Component& host) const;
    Routine WaitRoutine() const { return Run(*this); }

    bool IsDone() const;
    bool DidTimeout() const;

   private:
    friend class TimeConfig;
    struct State;
    static Routine Run(Config config);

    std::shared_ptr<State> state;
  };

  /// Makes the caller choose a clock.
  class [[nodiscard]] TimeConfig {
   public:
    explicit TimeConfig(Config config) : config(std::move(config)) {}

    Config ScaledSeconds() const { return On(TimeOption::ScaledTime); }
    Config UnscaledSeconds() const { return On(TimeOption::UnscaledTime); }

   private:
    Config On(TimeOption clock) const;

    Config config;
  };

  static TimeConfig For(float seconds) { return Config().For(seconds); }
  static void Log(std::string_view text);
  static Config While(std::function<bool()> condition) { return Config().While(std::move(condition)); }
};

}  // namespace zarvo::common::utility
