#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Small values that outlast the run, in preferences.json of the data folder. Every change is written at once; a write
/// that fails is logged, and the value still holds for this run. A corrupt file is set aside. Usable from any thread.
class Preferences {
 public:
  // A key that is missing, or holds another kind of value, reads as `fallback`
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static bool HasKey(std::string_view key);

  // Changing
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Waits until the values are on the disk itself.
  static void Flush();
  /// Forgets what is in memory, as a new run does.
  static void Reload();
};

}  // namespace platform
