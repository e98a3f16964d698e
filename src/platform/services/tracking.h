#pragma once

#include <string>

#include "engine/core/callback.h"

namespace platform {

struct AdvertisingId {
  std::string id;
  bool trackingAllowed = false;
  std::string error;
};

/// What the device lets advertisers know.
class Tracking {
 public:
  static Tracking& Get();
  virtual ~Tracking() = default;

  /// Asks the user where the platform demands it, and calls back once that is settled either way.
  virtual void RequestConsent(engine::Callback<> settled) = 0;
  /// Returns whether the request was accepted; one that was is always answered.
  virtual bool RequestAdvertisingId(engine::Callback<const AdvertisingId&> answer) = 0;
};

}  // namespace platform
