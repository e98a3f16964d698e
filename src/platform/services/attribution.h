#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"

namespace platform {

struct AdRevenue {
  std::string platform;
  std::string currency;
  double amount = 0;
  std::optional<std::string> impressionId;
  std::optional<std::string> adType;
  std::optional<std::string> placementName;
  std::optional<std::string> networkName;
  std::optional<std::string> adUnitName;
  std::optional<std::string> adUnitId;
  std::optional<std::string> precision;
};

/// Tells the maker which campaigns bring players, and what those go on to do.
class Attribution {
 public:
  static Attribution& Get();
  virtual ~Attribution() = default;

  virtual void LogEvent(const std::string& name, const engine::Json::Object& attributes) = 0;
  virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;

  // What goes with every report
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void ClearUserId() = 0;
  virtual void SetGlobalProperty(const std::string& name, const std::string& value) = 0;
  virtual void RemoveGlobalProperty(const std::string& name) = 0;
};

}  // namespace platform
