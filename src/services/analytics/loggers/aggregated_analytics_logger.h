#pragma once

#include <memory>
#include <vector>

#include "services/analytics/analytics_logger.h"

namespace quenmark::analytics {

/// Passes each call to its loggers in order. One that throws keeps it from the rest.
class AggregatedAnalyticsLogger : public IAnalyticsLogger {
 public:
  using Logger = std::shared_ptr<IAnalyticsLogger>;

  explicit AggregatedAnalyticsLogger(const std::vector<Logger>& initial = {});

  // The list; a logger is in it once at most
  void RegisterLogger(const Logger& logger);
  bool UnregisterLogger(const Logger& logger) { return std::erase(loggers, logger) > 0; }
  auto begin() const { return loggers.begin(); }
  auto end() const { return loggers.end(); }

  void LogEvent(const std::string& name, const Parameters& parameters = {}) override;
  void LogAdImpression(const AdImpressionData& data) override;
  void SetUserId(const std::string& userId) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

 private:
  std::vector<Logger> loggers;
};

}  // namespace quenmark::analytics
