#pragma once

#include <stop_token>

#include "engine/core/event.h"

namespace quenmark::core {

/// Tells long-running work that the application is quitting.
class ApplicationUtils {
 public:
  static void Initialize();

  static bool IsQuitting() { return quitCancellation.stop_requested(); }
  static std::stop_token QuitCancellationToken() { return quitCancellation.get_token(); }

 private:
  static void OnQuitting();

  static inline std::stop_source quitCancellation;
  static inline engine::Subscription quitting;
};

}  // namespace quenmark::core
