#pragma once

#include "services/analytics/analytics_logger.h"

namespace quenmark::analytics {

/// Logs to the attribution service.
class SingularAnalyticsLogger : public IAnalyticsLogger {
 public:
  void LogEvent(const std::string& name, const Parameters& parameters = {}) override;
  void LogAdImpression(const AdImpressionData& data) override;
  // An empty text removes what was set
  void SetUserId(const std::string& userId) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
};

}  // namespace quenmark::analytics
