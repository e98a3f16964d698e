/*
 * Holds the interface's colours as compile-time constants that any file can include without
 * defining them twice. Channels are fractions from 0 to 1, except for the two price colours, which
 * are given in bytes. The alias at the end lets code in the game namespace write Colors directly.
 */
#pragma once

#include "engine/core/math.h"

/// The interface's named colours.
namespace game::style::Colors {

inline constexpr engine::Color Green{0.416f, 0.776f, 0.141f};
inline constexpr engine::Color Yellow{0.965f, 0.651f, 0.141f};
inline constexpr engine::Color Red{0.965f, 0.137f, 0.192f};
inline constexpr engine::Color LineYellow{1, 0.95f, 0.5f};
// The fourth value is the opacity, here one half.
inline constexpr engine::Color DisabledGrey{0.3f, 0.3f, 0.3f, 0.5f};
inline constexpr engine::Color DragonColor{0.9294f, 0.3647f, 0.1922f};
inline constexpr engine::Color UpgradeGreen{0.3922f, 0.7608f, 0.2235f};

// Stats
inline constexpr engine::Color RedHealth{0.82f, 0.145f, 0.153f};
inline constexpr engine::Color BlueEnergy{0.255f, 0.757f, 0.937f};
inline constexpr engine::Color YellowAttackPower{0.839f, 0.561f, 0.176f};
inline constexpr engine::Color VioletHealingPower{0.722f, 0.4f, 0.659f};

// Prices: one that the player cannot pay, and a reduced one
inline constexpr engine::Color AmountRed = engine::Color::Bytes(255, 173, 151);
inline constexpr engine::Color AmountSpecialOffer = engine::Color::Bytes(242, 226, 50);

}  // namespace game::style::Colors

namespace game {
namespace Colors = style::Colors;
}
