/*
 * Reads and writes the player's sound, music and language choices directly in the platform's
 * preferences, with no cached copy.
 */
#include "foundation/text/game_prefs.h"

#include "platform/preferences.h"

namespace game {

using platform::Preferences;

// The flag is stored as an integer; a missing key reads as 1, and a stored 0 means off.
bool GamePrefs::SoundEnabled() { return Preferences::GetInt(SoundEnabledKey, 1) != 0; }
void GamePrefs::SetSoundEnabled(bool on) { Preferences::SetInt(SoundEnabledKey, on); }

bool GamePrefs::MusicEnabled() { return Preferences::GetInt(MusicEnabledKey, 1) != 0; }
void GamePrefs::SetMusicEnabled(bool on) { Preferences::SetInt(MusicEnabledKey, on); }

bool GamePrefs::IsLanguageSet() { return Preferences::HasKey(LanguageKey); }
std::string GamePrefs::Language() { return Preferences::GetString(LanguageKey); }
void GamePrefs::SetLanguage(const std::string& name) { Preferences::SetString(LanguageKey, name); }

}  // namespace game
