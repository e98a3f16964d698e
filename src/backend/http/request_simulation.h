#pragma once

#include <functional>

#include "backend/http/send_options.h"

namespace zarvo::common::http {

/// Made-up delays and outcomes, for trying a caller against a bad network. Sending never does this by itself.
class RequestSimulation {
 public:
  struct Plan {
    float waitTimeBeforeApply = 0;
    /// Gives the request the outcome that was drawn; empty when it is to be really sent.
    std::function<void()> apply;
  };

  static inline float defaultSimulatedRequestLatency = 0;
  static inline std::optional<SimulatedRequestResults> defaultSimulatedRequestResults;

  static void ApplyDefaultSimulationParameters(SendOptions& options);
  static float GetSimulatedRequestResponseChanceTotal(const SimulatedRequestResults& results);
  /// Null when no result has a chance.
  static const SimulatedRequestResult* GetRandomSimulatedRequestResult(const SimulatedRequestResults& results);
  static Plan DoSimulation(const RequestPtr& request, float latency, const SimulatedRequestResults& results);
};

}  // namespace zarvo::common::http
