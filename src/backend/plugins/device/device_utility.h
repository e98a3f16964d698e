#pragma once

#include "backend/plugins/device/device_utility_platform_bridge.h"

namespace zarvo::common::plugins {

/// The library's way to the device. Without a bridge for the platform, texts are empty, numbers -1 and answers false.
class DeviceUtility {
 public:
  /// Makes the platform's bridge. Any other call does so too when it finds none, and complains.
  static void Init();
  static bool IsSupportedOnPlatform();
  static void SetDeviceUtilityDebugEnabled(bool enabled);

  // Folders; these throw `InvalidOperationError` when there is none
  static Path GetUserDataPath();
  static Path GetCachePath();

  // The device and the app
  static std::string GetDeviceIdentifier();
  static std::string GetBundleVersion();
  /// As "en-US" or "de".
  static std::string GetLocale();
  static std::string GetOSVersion();
  static std::string GetOSIdentifier();
  static std::string GetBuildIdentifier();
  /// Needs `Init` to have run, as `SetDeviceClipBoard` does.
  static int GetDeviceFreeMemory();
  static bool HasPhysicalBackButton();

  // The user
  static void SetKeyboardReturnType(int returnKeyType);
  static void ShowNativePopup(NativePopup popup);
  static void SetDeviceClipBoard(const std::string& text);

  // Particular systems
  static std::string GetAndroidExternalSavePath();
  static int GetAndroidApiLevel();
  static int GetAndroidVersionCode();
  static std::string GetAndroidAdvertisingID();
  static bool IsKindleDevice();
  static bool IsFlexionDevice();
  static bool GetIOSOtherAudioPlaying();
};

}  // namespace zarvo::common::plugins
