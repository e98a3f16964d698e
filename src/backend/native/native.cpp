#include "backend/native/native.h"

#include "backend/native/running_platform.h"
#include "engine/core/clock.h"
#include "platform/build_info.h"
#include "platform/device.h"

namespace zarvo::common {
namespace {

using platform::Device;

constexpr std::string_view PlayerClass = "com.zarvo.engine.Player";

bool IsAndroid() { return RunningPlatform::IsAndroid(); }

std::shared_ptr<NativeObject> Class(std::string_view name) { return RunningPlatform::Runtime().FindClass(name); }

NativeValue GetActivity() { return Class(PlayerClass)->Get("currentActivity"); }

NativeValue GetSystemService(const std::string& name) { return GetActivity()->Call("getSystemService", {name}); }

NativeValue GetPackageInfo() {
  const NativeValue activity = GetActivity();
  return activity->Call("getPackageManager")->Call("getPackageInfo", {activity->Call("getPackageName"), 0});
}

}  // namespace

std::int64_t Native::SystemUptime() {
  if (!IsAndroid()) return engine::Clock::Uptime().Ticks() / TimeSpan::TicksPerSecond;
  return Class("android.os.SystemClock")->Call("elapsedRealtime").Long() / 1000;
}

std::string Native::VersionName() {
  return IsAndroid() ? GetPackageInfo()->Get("versionName").Text() : platform::VersionName();
}

std::string Native::VersionCode() {
  return std::to_string(IsAndroid() ? GetPackageInfo()->Get("versionCode").Int() : platform::VersionCode());
}

std::string Native::DeviceUUID() {
  if (!IsAndroid()) return Device::Identifier();
  const NativeValue resolver = GetActivity()->Call("getContentResolver");
  return Class("android.provider.Settings$Secure")->Call("getString", {resolver, "android_id"}).Text();
}

std::string Native::DeviceName() {
  return IsAndroid() ? Class("android.os.Build")->Get("MODEL").Text() : Device::Model();
}

std::string Native::DeviceCountry() {
  if (!IsAndroid()) return Device::Country();
  return GetActivity()->Call("getResources")->Call("getConfiguration")->Get("locale")->Call("getCountry").Text();
}

bool Native::IsMusicPlaying() { return IsAndroid() && GetSystemService("audio")->Call("isMusicActive").Bool(); }

std::string Native::Clipboard() {
  return IsAndroid() ? GetSystemService("clipboard")->Call("getText").Text() : Device::Clipboard();
}

void Native::SetClipboard(const std::string& text) {
  if (!IsAndroid()) return Device::SetClipboard(text);
  GetSystemService("clipboard")->Call("setText", {text});
}

}  // namespace zarvo::common
