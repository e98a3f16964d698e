/*
 * Formats gameplay events as single log records, passing names, amounts and states on without
 * checking them.
 */
#include "platform/services/local/local_gameplay_metrics.h"

namespace platform {

GameplayMetrics& GameplayMetrics::Get() { return LocalGameplayMetrics::Instance(); }

void LocalGameplayMetrics::Design(const std::string& id, std::optional<float> value) {
  // The test is for the presence of a value, not for its size: an id "jump" with 0 is recorded as
  // a value of zero, while one without a value leaves out the equals sign and the unused argument.
  Record(value ? "design {0} = {1}" : "design {0}", id, value);
}

void LocalGameplayMetrics::Resource(ResourceFlow flow, const std::string& currency, float amount,
                                    const std::string& itemType, const std::string& itemId) {
  Record("resource {0} {1} {2} {3} {4}", flow, currency, amount, itemType, itemId);
}

void LocalGameplayMetrics::Progress(Progression status, const std::string& progression) {
  Record("progression {0} {1}", status, progression);
}

void LocalGameplayMetrics::RewardedVideo(AdAction action, const std::string& network, const std::string& placement) {
  Record("video {0} {1} {2}", action, network, placement);
}

}  // namespace platform
