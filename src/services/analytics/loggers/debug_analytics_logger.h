#pragma once

#include "services/analytics/analytics_logger.h"

namespace quenmark::analytics {

/// Puts events into words, to be looked at in a debugger. It writes nothing by itself.
class DebugAnalyticsLogger : public IAnalyticsLogger {
 public:
  static std::string Describe(const std::string& name, const Parameters& parameters);
  static std::string Describe(const AdImpressionData& data);
  static void Log(const std::string& message);

  void LogEvent(const std::string& name, const Parameters& parameters = {}) override { Describe(name, parameters); }
  void LogAdImpression(const AdImpressionData& data) override { Describe(data); }
  void SetUserId(const std::string&) override {}
  void SetUserProperty(const std::string&, const std::string&) override {}
};

}  // namespace quenmark::analytics
