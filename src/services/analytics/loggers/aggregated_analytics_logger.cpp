/*
 * Keeps a list of loggers and repeats each analytics call on every one of them, before returning
 * to the caller.
 */
#include "services/analytics/loggers/aggregated_analytics_logger.h"

#include <algorithm>

namespace quenmark::analytics {

AggregatedAnalyticsLogger::AggregatedAnalyticsLogger(const std::vector<Logger>& initial) {
  // Goes through RegisterLogger so that repeats in the initial list are dropped too.
  for (const Logger& logger : initial) RegisterLogger(logger);
}

void AggregatedAnalyticsLogger::RegisterLogger(const Logger& logger) {
  // Compares pointers, so two separate loggers of the same class both stay. A logger must not be
  // null, as the calls below use it unchecked.
  if (std::ranges::find(loggers, logger) == loggers.end()) loggers.push_back(logger);
}

void AggregatedAnalyticsLogger::LogEvent(const std::string& name, const Parameters& parameters) {
  for (const Logger& logger : loggers) logger->LogEvent(name, parameters);
}

void AggregatedAnalyticsLogger::LogAdImpression(const AdImpressionData& data) {
  for (const Logger& logger : loggers) logger->LogAdImpression(data);
}

void AggregatedAnalyticsLogger::SetUserId(const std::string& userId) {
  for (const Logger& logger : loggers) logger->SetUserId(userId);
}

void AggregatedAnalyticsLogger::SetUserProperty(const std::string& name, const std::string& value) {
  for (const Logger& logger : loggers) logger->SetUserProperty(name, value);
}

}  // namespace quenmark::analytics
