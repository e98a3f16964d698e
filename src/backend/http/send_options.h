#pragma once

#include <vector>

#include "backend/http/request.h"

namespace zarvo::common::http {

/// An outcome that `RequestSimulation` can draw.
struct SimulatedRequestResult {
  /// Its weight among the others.
  float chance = 0;
  float latency = 0;
  RequestState state = RequestState::None;
  std::exception_ptr exception;
  ResponsePtr response;
};
using SimulatedRequestResults = std::vector<SimulatedRequestResult>;

struct SendOptions {
  /// Neither reads nor writes the cache.
  bool disableCache = false;
  /// Serves the cached copy, however stale, when the request fails.
  bool useCacheOnError = false;

  // For callers' own simulations and dumps; sending ignores these
  float simulatedRequestLatency = 0;
  std::optional<SimulatedRequestResults> simulatedRequestResults;
  int debugOutputLimit = 0;
};

/// Gets the finished request, and whether its response came from the cache.
using RequestCompleteHandler = Callback<const RequestPtr&, bool>;

}  // namespace zarvo::common::http
