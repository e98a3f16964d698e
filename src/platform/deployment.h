#pragma once

#include <string>

namespace platform {

/// The addresses of outside services: those of content/settings/deployment.yaml, unless the section "deployment" of the
/// local settings gives others.
class Deployment {
 public:
  // Base addresses; they always end in a slash
  static std::string SettingsUrl();
  static std::string NotificationsUrl();

  // Pages and endpoints
  static std::string PrivacyPolicyUrl();
  static std::string SupportUrl();
  static std::string RateUrl();
  static std::string BugReportUrl();

  // The network time server
  static std::string TimeServer();
  static int TimeServerPort();
};

}  // namespace platform
