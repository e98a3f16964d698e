#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/core/json.h"

namespace quenmark::analytics {

/// An event's parameters, in order: texts, numbers, booleans or null. Written `{{"Level", 3}, {"Won", true}}`.
using Parameters = engine::Json::Object;

struct AdImpressionData {
  std::string AdPlatform;
  std::string AdNetwork;
  std::string AdType;
  std::string ImpressionId;
  std::string Country;
  std::string AbGroup;
  std::string SegmentName;
  std::string Placement;
  std::string AdUnitName;
  std::string AdUnitId;
  std::string Precision;
  std::string Currency = "USD";
  std::optional<double> Revenue;
  std::optional<double> LifetimeRevenue;
  std::optional<int> ConversionValue;
};

class IAnalyticsLogger {
 public:
  virtual ~IAnalyticsLogger() = default;

  virtual void LogEvent(const std::string& name, const Parameters& parameters = {}) = 0;
  virtual void LogAdImpression(const AdImpressionData& data) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

/// Logs an event with one parameter, and with `others` as further names and values by turns. An odd number of those
/// throws `std::logic_error`.
void LogEvent(IAnalyticsLogger& logger, const std::string& eventName, const std::string& parameter, engine::Json value,
              std::span<const engine::Json> others = {});

/// A parameter's value as plain text.
std::string TextForm(const engine::Json& value);

}  // namespace quenmark::analytics
