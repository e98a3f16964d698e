#pragma once

#include <string>

namespace zarvo::common::backend {

class InstallationInfo {
 public:
  static constexpr char PLAYERPREFS_KEY_INSTALLATION_ID[] = "Zarvo.Common.Backend.Installation.id";

  /// A random GUID that lasts as long as the installation.
  static std::string Id();
};

}  // namespace zarvo::common::backend
