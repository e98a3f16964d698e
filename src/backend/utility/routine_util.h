#pragma once

#include <variant>
#include <vector>

#include "backend/utility/types.h"

namespace engine {
class Component;
}

namespace zarvo::common::utility {

/// Runs routines that have no component of their own, on a hidden object that outlasts scene loads.
class RoutineUtil {
 public:
  /// Another routine, which may be null or finished, or a timed or conditional wait.
  using Awaitable = std::variant<RoutineHandle, engine::Wait>;

  /// The first step runs at once, and may be the last.
  static RoutineHandle StartRoutine(Routine routine);
  static void StopRoutine(const RoutineHandle& handle);

  /// Runs `WaitForAllRoutine`, on `host` when there is one.
  static RoutineHandle WaitForAll(std::vector<Awaitable> list, engine::Component* host = nullptr);
  /// Waits for each in turn.
  static Routine WaitForAllRoutine(std::vector<Awaitable> list);
};

}  // namespace zarvo::common::utility
