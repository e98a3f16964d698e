#pragma once

#include "backend/utility/types.h"

namespace zarvo::common::plugins {

/// A dialog of the device's own.
struct NativePopup {
  std::string title;
  std::string message;
  std::string dismissButton;
  OptionalText optionalButton1;
  OptionalText optionalButton2;
  /// Gets the text of the button that was pressed.
  Callback<const std::string&> onDismissed;
};

/// What `DeviceUtility` needs of one kind of device.
class IDeviceUtilityPlatformBridge {
 public:
  /// The object that carries the bridge. Native code sends its answers there.
  static constexpr char CALLBACK_RECEIVER_NAME[] = "DeviceUtility Receiver";

  virtual ~IDeviceUtilityPlatformBridge() = default;

  virtual void SetDeviceUtilityDebugEnabled(bool enabled) = 0;
  virtual Path GetUserDataPath() = 0;
  virtual Path GetCachePath() = 0;
  virtual std::string GetDeviceIdentifier() = 0;
  virtual std::string GetBundleVersion() = 0;
  virtual std::string GetLocale() = 0;
  virtual std::string GetOSVersion() = 0;
  virtual std::string GetOSIdentifier() = 0;
  virtual std::string GetBuildIdentifier() { return GetOSIdentifier(); }
  virtual void SetKeyboardReturnType(int /*returnKeyType*/) {}
  virtual void ShowNativePopup(NativePopup popup) = 0;
  virtual void SetDeviceClipBoard(const std::string& text) = 0;
  virtual int GetDeviceFreeMemory() = 0;
  virtual bool HasPhysicalBackButton() { return true; }
  virtual std::string GetAndroidExternalSavePath() = 0;
  virtual int GetAndroidApiLevel() = 0;
  virtual int GetAndroidVersionCode() = 0;
  virtual std::string GetAndroidAdvertisingID() = 0;
  virtual bool IsKindleDevice() { return false; }
  virtual bool IsFlexionDevice() { return false; }
  virtual bool GetIOSOtherAudioPlaying() = 0;
};

}  // namespace zarvo::common::plugins
