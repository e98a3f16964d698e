/*
 * Routines without a component run on one lasting object, made when first needed and then shared
 * through routineRunner. Waiting for several is itself a routine, started on the given host or on
 * that object.
 */
#include "backend/utility/routine_util.h"

#include "backend/utility/lasting_component.h"
#include "backend/utility/play_mode.h"

namespace zarvo::common::utility {
namespace {

class RoutineRunnerComponent final : public engine::Component {};

engine::Ref<RoutineRunnerComponent> routineRunner;

}  // namespace

RoutineHandle RoutineUtil::StartRoutine(Routine routine) {
  PlayMode::Require("RoutineUtil.StartRoutine must be in play mode (or objects will leak)");
  if (!routineRunner) routineRunner = CreateLastingComponent<RoutineRunnerComponent>("RoutineRunner");
  return routineRunner->StartRoutine(std::move(routine));
}

void RoutineUtil::StopRoutine(const RoutineHandle& handle) {
  // Without a runner, even a handle from another component is refused.
  if (!routineRunner) throw InvalidOperationError("RoutineUtil has not been initialized");
  handle.Stop();
}

RoutineHandle RoutineUtil::WaitForAll(std::vector<Awaitable> list, engine::Component* host) {
  Routine routine = WaitForAllRoutine(std::move(list));
  return host ? host->StartRoutine(std::move(routine)) : StartRoutine(std::move(routine));
}

// The list is taken by value so that it lives in the coroutine across suspensions. Routines that
// already run go on meanwhile: two with 2 and 3 seconds left take about 3, not 5.
Routine RoutineUtil::WaitForAllRoutine(std::vector<Awaitable> list) {
  for (const Awaitable& awaitable : list) {
    if (const auto* wait = std::get_if<engine::Wait>(&awaitable)) {
      // A wait without a condition is passed over.
      if (wait->isOver) co_await *wait;
    } else if (const auto& routine = std::get<RoutineHandle>(awaitable); routine.IsRunning()) {
      co_await routine;
    }
  }
}

}  // namespace zarvo::common::utility
