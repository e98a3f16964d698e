/*
 * Declares an attribution service whose calls all end in Record. It keeps no user, property or
 * event of its own, so no call depends on an earlier one, and clearing a user or property that was
 * never set is recorded like any other.
 */
#pragma once

#include "platform/services/attribution.h"
#include "platform/services/local/stand_in.h"

namespace platform {

/// Writes its reports to the service log.
class LocalAttribution : public Attribution, public StandIn<LocalAttribution> {
 public:
  static constexpr std::string_view Name = "attribution";

  void LogEvent(const std::string& name, const engine::Json::Object& attributes) override;
  void ReportAdRevenue(const AdRevenue& revenue) override;

  void SetUserId(const std::string& userId) override { Record("user {0}", userId); }
  void ClearUserId() override { Record("no user"); }
  void SetGlobalProperty(const std::string& name, const std::string& value) override;
  void RemoveGlobalProperty(const std::string& name) override { Record("no property {0}", name); }
};

}  // namespace platform
