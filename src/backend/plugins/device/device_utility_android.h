/*
 * Answers most queries with one call by name on the native plug-in object. `CreatePlugin` makes
 * the component that carries the bridge, `Awake` fills `androidBridge`, and native calls pass
 * through `Plugin`, which throws while that field is empty. Popup answers come back separately,
 * through the message handler that `Bind` registers.
 */
#pragma once

#include "backend/native/native_object.h"
#include "backend/plugins/device/device_utility_platform_bridge.h"
#include "engine/scene/component.h"

namespace zarvo::common::plugins {

/// The bridge that forwards to the native device plug-in.
class DeviceUtilityAndroid final : public engine::Component, public IDeviceUtilityPlatformBridge {
 public:
  // Serves as the build identifier too, since the interface derives that from `GetOSIdentifier`
  // unless it is overridden.
  static constexpr char OS_IDENTIFIER[] = "android";

  static engine::Ref<DeviceUtilityAndroid> CreatePlugin();
  void Bind(engine::Fields& fields) override;

  // Sets a field of the native object, whereas the other requests call methods.
  void SetDeviceUtilityDebugEnabled(bool enabled) override { Plugin().Set("debugLogEnabled", enabled); }
  Path GetUserDataPath() override { return AskPath("getUserDataPath", "Could not get user data path"); }
  Path GetCachePath() override { return AskPath("getCachePath", "Could not get cache path"); }
  // A native null becomes an empty text; a result of another kind throws, as in the other text
  // queries.
  std::string GetDeviceIdentifier() override { return Plugin().Call("getDeviceIdentifier").Text(); }
  std::string GetBundleVersion() override { return Plugin().Call("getBundleVersion").Text(); }
  std::string GetLocale() override { return Plugin().Call("getLocale").Text(); }
  std::string GetOSVersion() override { return Plugin().Call("getOSVersion").Text(); }
  std::string GetOSIdentifier() override { return OS_IDENTIFIER; }
  void ShowNativePopup(NativePopup popup) override;
  void SetDeviceClipBoard(const std::string& text) override { Plugin().Call("setDeviceClipBoard", {text}); }
  // The native method must return an `int`. A `long` is a different kind of `NativeValue` and
  // would throw, even if the number were small.
  int GetDeviceFreeMemory() override { return Plugin().Call("getDeviceFreeMemory").Int(); }
  std::string GetAndroidExternalSavePath() override { return Plugin().Call("getAndroidExternalSavePath").Text(); }
  int GetAndroidApiLevel() override { return Plugin().Call("getAndroidApiLevel").Int(); }
  int GetAndroidVersionCode() override { return Plugin().Call("getAndroidVersionCode").Int(); }
  std::string GetAndroidAdvertisingID() override { return Plugin().Call("getAndroidAdvertisingID").Text(); }
  bool GetIOSOtherAudioPlaying() override;

 private:
  void Awake() override;
  /// Throws when the plug-in could not be made on waking.
  NativeObject& Plugin();
  // `complaint` becomes the text of the exception when no path comes back.
  Path AskPath(std::string_view method, const char* complaint);
  /// `message` is "ticket;index".
  void OnPopupDismissed(const std::string& message);

  // Stays null when creating the plug-in threw.
  std::shared_ptr<NativeObject> androidBridge;
};

}  // namespace zarvo::common::plugins
