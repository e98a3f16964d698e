/*
 * Lets the library run on a desktop: folders, version and locale come from the platform, while the
 * Android and iOS queries get fixed answers. Its only state is the open popup, which
 * `ShowNativePopup` sets, `OnGui` draws and `TriggerNativePopupDismissEvent` clears.
 */
#pragma once

#include "backend/plugins/device/device_utility_platform_bridge.h"
#include "engine/scene/component.h"

namespace zarvo::common::plugins {

/// The bridge of desktop systems. It draws the "native" popup itself.
class DeviceUtilitySimulated final : public engine::Component, public IDeviceUtilityPlatformBridge {
 public:
  // These three are returned as they stand; nothing about the desktop enters into them.
  static constexpr int SIMULATED_ANDROID_BUNDLE_VERSION_CODE = 1;
  static constexpr int SIMULATED_ANDROID_API_LEVEL = 8;
  static constexpr bool SIMULATED_IOS_OTHER_AUDIO_PLAYING = false;

  static engine::Ref<DeviceUtilitySimulated> CreatePlugin();

  void SetDeviceUtilityDebugEnabled(bool) override {}
  Path GetUserDataPath() override;
  Path GetCachePath() override;
  std::string GetDeviceIdentifier() override;
  std::string GetBundleVersion() override;
  std::string GetLocale() override;
  std::string GetOSVersion() override;
  std::string GetOSIdentifier() override;
  void ShowNativePopup(NativePopup request) override;
  void SetDeviceClipBoard(const std::string& text) override;
  // Differs from the -1 that `DeviceUtility` gives when it has no bridge at all.
  int GetDeviceFreeMemory() override { return 0; }
  // The same folder as the user data, so files written through either path lie side by side.
  std::string GetAndroidExternalSavePath() override { return GetUserDataPath(); }
  int GetAndroidApiLevel() override { return SIMULATED_ANDROID_API_LEVEL; }
  int GetAndroidVersionCode() override { return SIMULATED_ANDROID_BUNDLE_VERSION_CODE; }
  std::string GetAndroidAdvertisingID() override { return {}; }
  bool GetIOSOtherAudioPlaying() override { return SIMULATED_IOS_OTHER_AUDIO_PLAYING; }

  /// Closes the popup as a press of `button` does.
  void TriggerNativePopupDismissEvent(Callback<const std::string&> onDismissed, std::string button);

 private:
  void OnGui() override;

  // Has a value exactly while a popup is open.
  std::optional<NativePopup> popup;
};

}  // namespace zarvo::common::plugins
