/*
 * Passes analytics calls straight to the attribution service, without waiting for anything to be
 * initialized. Ad impressions are reported as revenue, and empty texts are translated on the way:
 * into absent fields for an impression, into removal for the user id and properties.
 */
#include "services/analytics/loggers/singular_analytics_logger.h"

#include "platform/services/attribution.h"

namespace quenmark::analytics {
namespace {

using platform::Attribution;

// Lets an optional field arrive as absent and not as a blank text.
std::optional<std::string> UnlessEmpty(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional(text);
}

}  // namespace

void SingularAnalyticsLogger::LogEvent(const std::string& name, const Parameters& parameters) {
  Attribution::Get().LogEvent(name, parameters);
}

void SingularAnalyticsLogger::LogAdImpression(const AdImpressionData& data) {
  // The platform goes as it is, even when empty. Currency and amount are always filled: an
  // impression with neither is reported as 0 USD, where the app services logger would leave both
  // out.
  Attribution::Get().ReportAdRevenue({.platform = data.AdPlatform,
                                      .currency = UnlessEmpty(data.Currency).value_or("USD"),
                                      .amount = data.Revenue.value_or(0),
                                      .impressionId = UnlessEmpty(data.ImpressionId),
                                      .adType = UnlessEmpty(data.AdType),
                                      .placementName = UnlessEmpty(data.Placement),
                                      .networkName = UnlessEmpty(data.AdNetwork),
                                      .adUnitName = UnlessEmpty(data.AdUnitName),
                                      .adUnitId = UnlessEmpty(data.AdUnitId),
                                      .precision = UnlessEmpty(data.Precision)});
}

void SingularAnalyticsLogger::SetUserId(const std::string& userId) {
  userId.empty() ? Attribution::Get().ClearUserId() : Attribution::Get().SetUserId(userId);
}

void SingularAnalyticsLogger::SetUserProperty(const std::string& name, const std::string& value) {
  // A property can therefore not be set to an empty text.
  value.empty() ? Attribution::Get().RemoveGlobalProperty(name) : Attribution::Get().SetGlobalProperty(name, value);
}

}  // namespace quenmark::analytics
