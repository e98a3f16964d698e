#pragma once

namespace game {

/// The main menu's tabs, from left to right.
namespace Tab {
inline constexpr int Store = 0;
inline constexpr int Map = 1;
inline constexpr int Heroes = 2;
inline constexpr int Log = 3;
}  // namespace Tab

}  // namespace game
