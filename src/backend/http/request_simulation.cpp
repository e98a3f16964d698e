/*
 * Draws a made-up outcome by weight and packs it into a `Plan` with a delay and an action. Nothing
 * here waits or sends: the caller waits, then runs `apply` if it is set.
 */
#include "backend/http/request_simulation.h"

#include <algorithm>

#include "backend/utility/z_random.h"

namespace zarvo::common::http {

void RequestSimulation::ApplyDefaultSimulationParameters(SendOptions& options) {
  if (options.simulatedRequestLatency <= 0) options.simulatedRequestLatency = defaultSimulatedRequestLatency;
  // An engaged but empty list counts as given, so it keeps the defaults out.
  if (!options.simulatedRequestResults) options.simulatedRequestResults = defaultSimulatedRequestResults;
}

float RequestSimulation::GetSimulatedRequestResponseChanceTotal(const SimulatedRequestResults& results) {
  float total = 0;
  for (const SimulatedRequestResult& result : results) total += std::max(result.chance, 0.f);
  return total;
}

const SimulatedRequestResult* RequestSimulation::GetRandomSimulatedRequestResult(
    const SimulatedRequestResults& results) {
  const float total = GetSimulatedRequestResponseChanceTotal(results);
  if (total <= 0) return nullptr;
  // Weights needn't add up to 1. With chances 1 and 3 the total is 4; a draw of 2.5 leaves 1.5
  // after the first and picks the second.
  float draw = utility::ZRandom::Range(0.f, total);
  for (const SimulatedRequestResult& result : results) {
    // Skipped as in the total, since subtracting a negative chance would raise the draw.
    if (result.chance < 0) continue;
    draw -= result.chance;
    if (draw <= 0) return &result;
  }
  return nullptr;
}

RequestSimulation::Plan RequestSimulation::DoSimulation(const RequestPtr& request, float latency,
                                                        const SimulatedRequestResults& results) {
  const SimulatedRequestResult* drawn = GetRandomSimulatedRequestResult(results);
  if (!drawn) return {latency};
  // An exception's latency replaces the base one, while others add to it: with 1 and 2, the wait
  // is 2 or 3.
  Plan plan{drawn->exception ? drawn->latency : latency + drawn->latency};
  if (!drawn->exception && !drawn->response) return plan;
  plan.apply = [request, result = *drawn] {
    // The state comes last, so whoever sees a final state finds the outcome in place.
    request->SetException(result.exception);
    request->SetResponse(result.response);
    request->SetState(result.state);
  };
  return plan;
}

}  // namespace zarvo::common::http
