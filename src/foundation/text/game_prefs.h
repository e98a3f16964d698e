#pragma once

#include <string>

namespace game {

/// The player's choices that live outside the saved game. Sound and music are on until switched off.
class GamePrefs {
 public:
  static constexpr char SoundEnabledKey[] = "SoundEnabled";
  static constexpr char MusicEnabledKey[] = "MusicEnabled";
  static constexpr char LanguageKey[] = "Language";

  static bool SoundEnabled();
  static void SetSoundEnabled(bool on);
  static bool MusicEnabled();
  static void SetMusicEnabled(bool on);

  static bool IsLanguageSet();
  /// Empty until one is set.
  static std::string Language();
  static void SetLanguage(const std::string& name);
};

}  // namespace game
