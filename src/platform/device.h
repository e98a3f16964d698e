#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// Facts about the machine and its user's settings. The uptime is `engine::Clock`'s, and the dots per inch are
/// `engine::Screen`'s.
class Device {
 public:
  // Identity; none of these is empty
  /// A random value kept in the preferences. It reaches outside services, so it tells nothing about the machine.
  static std::string Identifier();
  static std::string Name();
  static std::string Model();
  /// "Linux 6.1.0-18-amd64".
  static std::string OperatingSystem();
  /// Always four numbers: "6.1.0.18".
  static std::string OperatingSystemVersion();

  // Language and region
  /// "de-AT", or "de" without a country; "en-US" when the user has chosen nothing.
  static std::string Locale();
  /// The language's name in English: "German", or "Unknown".
  static std::string SystemLanguage();
  /// Two capital letters, or empty.
  static std::string Country();

  // Hardware
  static int ProcessorCount();
  static int MemoryMegabytes();
  static int FreeMemoryMegabytes();

  // The network is never probed: it is reachable unless the local settings, or a call, say otherwise
  static bool IsNetworkReachable();
  static void SetNetworkReachable(bool reachable);

  // Without a window the clipboard is this program's own. Main thread only
  static std::string Clipboard();
  static void SetClipboard(const std::string& text);
};

}  // namespace platform
