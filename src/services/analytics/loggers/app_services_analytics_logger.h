#pragma once

#include "platform/services/app_services.h"
#include "services/analytics/analytics_logger.h"

namespace quenmark::analytics {

/// Logs to the app services. Calls made before those are ready are delivered then, in order.
class AppServicesAnalyticsLogger : public IAnalyticsLogger {
 public:
  void LogEvent(const std::string& name, const Parameters& parameters = {}) override;
  void LogAdImpression(const AdImpressionData& data) override;
  void SetUserId(const std::string& userId) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

 private:
  static platform::AppServices::Parameters ToAppServicesParameters(const Parameters& parameters);
  static platform::AppServices::Value ToAppServicesParameter(const engine::Json& value);
};

}  // namespace quenmark::analytics
