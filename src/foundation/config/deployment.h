#pragma once

#include <string>

namespace engine {
class Fields;
}

namespace game {

/// Where this build finds its services: content/settings/deployment.yaml.
struct Deployment {
  /// Read on first use. A test may point it elsewhere.
  static Deployment& Get();

  std::string settingsUrl;
  std::string notificationsUrl;
  std::string privacyPolicyUrl;
  std::string rateUrl;
  std::string bugReportUrl;
  std::string timeServer;
  int timeServerPort = 123;

  void Bind(engine::Fields& fields);
};

}  // namespace game
