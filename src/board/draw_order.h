#pragma once

/// Orders in the sorting layer "Stones".
namespace game::DrawOrder {

inline constexpr int Line = 110;
inline constexpr int Resting = 111;
inline constexpr int Overlay = 112;
/// Shown above the dimming by a tutorial.
inline constexpr int Lifted = 119;
inline constexpr int Flying = 130;
inline constexpr int Hand = 135;
inline constexpr int Flash = 140;

}  // namespace game::DrawOrder
