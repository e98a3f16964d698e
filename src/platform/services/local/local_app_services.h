#pragma once

#include "platform/services/app_services.h"
#include "platform/services/local/stand_in.h"

namespace platform {

/// Writes events and reports to the service log.
class LocalAppServices : public AppServices, public StandIn<LocalAppServices> {
 public:
  static constexpr std::string_view Name = "appServices";

  struct Settings {
    DependencyStatus status = DependencyStatus::Available;
    // These two are delivered after each check that passes, unless they are empty
    std::string pushToken = "local-token";
    std::string pushMessage;

    void BindJson(engine::JsonFields& fields);
  };
  Settings settings = ReadSettings<Settings>();

  void CheckAndFixDependencies(engine::Callback<DependencyStatus> answer) override;

  void LogEvent(const std::string& name, const Parameters& parameters) override;
  void SetUserId(const std::string& userId) override { Record("user {0}", userId); }
  void SetUserProperty(const std::string& name, const std::string& value) override;

  void LeaveBreadcrumb(const std::string& text) override { Record("breadcrumb {0}", text); }
  void ReportNonFatal(const std::exception& error) override { Record("non-fatal {0}", error.what()); }

 private:
  void DeliverPushes();
};

}  // namespace platform
