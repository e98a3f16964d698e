#include "backend/services/installation_info.h"

#include <mutex>

#include "platform/crypto.h"
#include "platform/preferences.h"

namespace zarvo::common::backend {

using platform::Preferences;

namespace {

std::mutex mutex;
std::string cached;

}  // namespace

std::string InstallationInfo::Id() {
  std::scoped_lock lock(mutex);
  if (cached.empty()) cached = Preferences::GetString(PLAYERPREFS_KEY_INSTALLATION_ID);
  if (cached.empty()) {
    cached = platform::NewGuid();
    Preferences::SetString(PLAYERPREFS_KEY_INSTALLATION_ID, cached);
    Preferences::Flush();
  }
  return cached;
}

void InstallationInfo::ResetForTests(std::string id) {
  std::scoped_lock lock(mutex);
  cached = std::move(id);
}

}  // namespace zarvo::common::backend
