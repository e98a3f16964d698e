#pragma once

#include "platform/services/local/stand_in.h"
#include "platform/services/tracking.h"

namespace platform {

/// Asks the user nothing, and has no advertising identifier unless the settings give one.
class LocalTracking : public Tracking, public StandIn<LocalTracking> {
 public:
  static constexpr std::string_view Name = "tracking";

  struct Settings {
    bool requestRefused = false;
    bool allowed = false;
    std::string advertisingId;

    void BindJson(engine::JsonFields& fields);
  };
  Settings settings = ReadSettings<Settings>();

  void RequestConsent(engine::Callback<> settled) override { Later(std::move(settled)); }
  bool RequestAdvertisingId(engine::Callback<const AdvertisingId&> answer) override;
};

}  // namespace platform
