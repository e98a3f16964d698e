/*
 * Passes calls on to one bridge, which `Init` picks by the running platform and which is kept in a
 * single variable for the whole file. Most calls go through `CheckInstance`, which makes the
 * bridge on demand; when there is still none, the caller gets a neutral answer, or an exception
 * from the two folder calls. Two calls look at the variable directly and never make a bridge.
 */
#include "backend/plugins/device/device_utility.h"

#include "backend/native/running_platform.h"
#include "backend/plugins/device/device_utility_android.h"
#include "backend/plugins/device/device_utility_simulated.h"
#include "backend/utility/errors.h"
#include "backend/utility/logger.h"

namespace zarvo::common::plugins {
namespace {

constexpr Logger logger{"DeviceUtility"};
constexpr int Unknown = -1;

engine::Ref<IDeviceUtilityPlatformBridge> bridge;

// Tells whether there is a bridge after trying to make one. A failed attempt is not remembered: on
// an iPhone, for which `Init` has no bridge, the next call logs and tries again.
bool CheckInstance() {
  if (bridge) return true;
  logger.LogError("DeviceUtility should be initialized before use, doing it lazily.");
  DeviceUtility::Init();
  return static_cast<bool>(bridge);
}

}  // namespace

void DeviceUtility::Init() {
  // Linux counts as a desktop too: it is the system this game is played on, and without a bridge the library would
  // have no folders for its cache and settings.
  if (RunningPlatform::IsDesktop()) {
    bridge = DeviceUtilitySimulated::CreatePlugin();
  } else if (RunningPlatform::IsAndroid()) {
    bridge = DeviceUtilityAndroid::CreatePlugin();
  } else {
    return logger.LogError("There's no platform bridge for the current platform.");
  }
  // Reached only with a new bridge, since the branch without one has returned. On Android this
  // already goes to the native plug-in, so it needs the object that `Awake` makes.
  bridge->SetDeviceUtilityDebugEnabled(false);
}

// Goes by the kind of system alone and does not look at the bridge. Linux gets false here although
// `Init` makes a bridge for it.
bool DeviceUtility::IsSupportedOnPlatform() {
  switch (RunningPlatform::Kind()) {
    case PlatformKind::MacOS:
    case PlatformKind::Windows:
    case PlatformKind::IPhone:
    case PlatformKind::Android: return true;
    default: return false;
  }
}

void DeviceUtility::SetDeviceUtilityDebugEnabled(bool enabled) {
  if (CheckInstance()) bridge->SetDeviceUtilityDebugEnabled(enabled);
}

Path DeviceUtility::GetUserDataPath() {
  // An empty path could be mistaken for a relative one, so a missing folder ends in an exception.
  if (!CheckInstance()) throw InvalidOperationError("Could not get user data path");
  return bridge->GetUserDataPath();
}

Path DeviceUtility::GetCachePath() {
  if (!CheckInstance()) throw InvalidOperationError("Could not get cache path");
  return bridge->GetCachePath();
}

std::string DeviceUtility::GetDeviceIdentifier() { return CheckInstance() ? bridge->GetDeviceIdentifier() : ""; }

std::string DeviceUtility::GetBundleVersion() { return CheckInstance() ? bridge->GetBundleVersion() : ""; }

std::string DeviceUtility::GetLocale() { return CheckInstance() ? bridge->GetLocale() : ""; }

std::string DeviceUtility::GetOSVersion() { return CheckInstance() ? bridge->GetOSVersion() : ""; }

std::string DeviceUtility::GetOSIdentifier() { return CheckInstance() ? bridge->GetOSIdentifier() : ""; }

std::string DeviceUtility::GetBuildIdentifier() { return CheckInstance() ? bridge->GetBuildIdentifier() : ""; }

// Skips `CheckInstance`, so asking before `Init` gives -1 without a log entry and without making a
// bridge.
int DeviceUtility::GetDeviceFreeMemory() { return bridge ? bridge->GetDeviceFreeMemory() : Unknown; }

// Both bridges keep the interface's default, so this is true wherever a bridge exists, desktops
// included.
bool DeviceUtility::HasPhysicalBackButton() { return CheckInstance() && bridge->HasPhysicalBackButton(); }

void DeviceUtility::SetKeyboardReturnType(int returnKeyType) {
  if (CheckInstance()) bridge->SetKeyboardReturnType(returnKeyType);
}

// The popup moves on together with its callback. Without a bridge it is dropped, and `onDismissed`
// does not run.
void DeviceUtility::ShowNativePopup(NativePopup popup) {
  if (CheckInstance()) bridge->ShowNativePopup(std::move(popup));
}

void DeviceUtility::SetDeviceClipBoard(const std::string& text) {
  if (bridge) bridge->SetDeviceClipBoard(text);
}

std::string DeviceUtility::GetAndroidExternalSavePath() {
  return CheckInstance() ? bridge->GetAndroidExternalSavePath() : "";
}

int DeviceUtility::GetAndroidApiLevel() { return CheckInstance() ? bridge->GetAndroidApiLevel() : Unknown; }

int DeviceUtility::GetAndroidVersionCode() { return CheckInstance() ? bridge->GetAndroidVersionCode() : Unknown; }

std::string DeviceUtility::GetAndroidAdvertisingID() {
  return CheckInstance() ? bridge->GetAndroidAdvertisingID() : "";
}

bool DeviceUtility::IsKindleDevice() { return CheckInstance() && bridge->IsKindleDevice(); }

bool DeviceUtility::IsFlexionDevice() { return CheckInstance() && bridge->IsFlexionDevice(); }

bool DeviceUtility::GetIOSOtherAudioPlaying() { return CheckInstance() && bridge->GetIOSOtherAudioPlaying(); }

}  // namespace zarvo::common::plugins
