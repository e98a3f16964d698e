#pragma once

#include <string>

namespace game::C {

// The sides of a cell, as indices
inline constexpr int TOP = 0;
inline constexpr int RIGHT = 1;
inline constexpr int BOTTOM = 2;
inline constexpr int LEFT = 3;

// Where the drawing orders of a level's parts begin
inline constexpr int WORLD_LAYER = 50;
inline constexpr int BASE_LAYER = 110;
inline constexpr int HERO_LAYER = 120;

// The saved game, the copy of its last clean load, its ring of backups, and its name in the cloud
inline constexpr char SAVE_NAME[] = "player.sav";
inline constexpr char SAVE_NAME_BAK0[] = "player-000.sav";
inline constexpr char SAVE_NAME_BAK_FMT[] = "player-{0:D3}.sav";
inline constexpr int SAVE_NAME_BAK_MIN = 1;
inline constexpr int SAVE_NAME_BAK_NB = 10;
inline constexpr char SYNC_NAME[] = "player";

// A rotation within the printable characters, which hides a text from a glance and from nothing more
inline constexpr int LOW = 32;
inline constexpr int HIGH = 126;

constexpr char roll(char character, int steps) {
  constexpr int Count = HIGH - LOW + 1;
  if (character < LOW || character > HIGH) return character;
  return static_cast<char>(LOW + (character - LOW + steps % Count + Count) % Count);
}
constexpr char unroll(char character, int steps) { return roll(character, -steps); }

/// Rolls each character one step further than the one before.
inline std::string make_byte(std::string text) {
  for (int steps = 0; char& character : text) character = roll(character, ++steps);
  return text;
}
/// Undoes `make_byte`.
inline std::string make_string(std::string bytes) {
  for (int steps = 0; char& character : bytes) character = unroll(character, ++steps);
  return bytes;
}

}  // namespace game::C
