/*
 * Declares a metrics service that hands each call to Record and holds no state. Since nothing is
 * remembered, Initialize does not have to come first, and a custom dimension is recorded once when
 * it is set, without being attached to the events that come after it.
 */
#pragma once

#include "platform/services/gameplay_metrics.h"
#include "platform/services/local/stand_in.h"

namespace platform {

/// Writes its events to the service log.
class LocalGameplayMetrics : public GameplayMetrics, public StandIn<LocalGameplayMetrics> {
 public:
  static constexpr std::string_view Name = "metrics";

  void Initialize() override { Record("initialize"); }

  void Design(const std::string& id, std::optional<float> value) override;
  void Resource(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                const std::string& itemId) override;
  void Progress(Progression status, const std::string& progression) override;
  void RewardedVideo(AdAction action, const std::string& network, const std::string& placement) override;

  void SetCustomDimension02(const std::string& value) override { Record("dimension02 {0}", value); }
  void SetCustomDimension03(const std::string& value) override { Record("dimension03 {0}", value); }
};

}  // namespace platform
