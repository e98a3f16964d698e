#pragma once

#include <string>

namespace zarvo::common::backend {

class InstallationInfo {
 public:
  static constexpr char PLAYERPREFS_KEY_INSTALLATION_ID[] = "Zarvo.Common.Backend.Installation.id";

  /// A random GUID that lasts as long as the installation. Once read or made it is kept for the rest of the run, even
  /// when the preference changes or goes.
  static std::string Id();

  /// For tests: forgets the kept id, as a new run does, or keeps `id` in its place to act as another installation.
  static void ResetForTests(std::string id = {});
};

}  // namespace zarvo::common::backend
