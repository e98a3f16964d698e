#include "backend/services/installation_info.h"

#include "platform/crypto.h"
#include "platform/preferences.h"

namespace zarvo::common::backend {

using platform::Preferences;

std::string InstallationInfo::Id() {
  if (Preferences::GetString(PLAYERPREFS_KEY_INSTALLATION_ID).empty()) {
    Preferences::SetString(PLAYERPREFS_KEY_INSTALLATION_ID, platform::NewGuid());
    Preferences::Flush();
  }
  return Preferences::GetString(PLAYERPREFS_KEY_INSTALLATION_ID);
}

}  // namespace zarvo::common::backend
