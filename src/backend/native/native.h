#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zarvo::common {

/// The few facts about the device that the game itself asks for. Nothing is cached. Main thread only.
class Native {
 public:
  /// Seconds by which the debug menu has moved the game's clock ahead; a release build ignores it.
  static inline std::int64_t UptimeDelta = 0;

  /// Whole seconds since the device started, sleep included. Setting the clock does not move it.
  static std::int64_t SystemUptime();

  // The installed package
  static std::string VersionName();
  /// In decimal digits.
  static std::string VersionCode();

  // The device
  static std::string DeviceUUID();
  static std::string DeviceName();
  /// Two capital letters, or empty.
  static std::string DeviceCountry();
  /// The year in which a device as strong as this one was new.
  static int DeviceClass() { return 2017; }
  static float DeviceScaleFactor() { return 1; }
  static bool IsMusicPlaying();
  static std::string Clipboard();
  static void SetClipboard(const std::string& text);

  // No supported device offers these
  static void PrepareVibration() {}
  static void PlayVibration() {}
  static void ReleaseVibration() {}
  static bool HasRateUsPopup() { return false; }
  static void ShowRateUsPopup() {}
  static void Log(std::string_view) {}
};

}  // namespace zarvo::common
