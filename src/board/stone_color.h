#pragma once

#include <array>
#include <bit>
#include <optional>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace game {

/// A set of colours. A stone or a hero has one; blocks have none.
enum class StoneColor { Null = 0, Blue = 1, Green = 2, Red = 4, Yellow = 8, Purple = 16, Orange = 32 };
ENGINE_ENUM(StoneColor, Null, Blue, Green, Red, Yellow, Purple, Orange)
ENGINE_FLAGS(StoneColor)

/// In bit order.
inline constexpr std::array StoneColors{StoneColor::Blue,   StoneColor::Green,  StoneColor::Red,
                                        StoneColor::Yellow, StoneColor::Purple, StoneColor::Orange};
inline constexpr StoneColor AllStoneColors{63};

namespace StoneColorExt {

/// The number of names, `Null` included.
inline constexpr int Num = StoneColors.size() + 1;

constexpr bool IsSingle(StoneColor color) {
  return HasAll(AllStoneColors, color) && std::has_single_bit(static_cast<unsigned>(color));
}
/// Blue is 1 and Orange 6. A set gives the number of its highest colour, and `Null` 0.
constexpr int ToInt(StoneColor color) { return std::bit_width(static_cast<unsigned>(color)); }
constexpr StoneColor FromInt(int number) { return static_cast<StoneColor>(number == 0 ? 0 : 1 << (number - 1)); }

// Tints: of lines and flashes, of a hero, and of floating labels. White where there is none.
engine::Color ToColor(StoneColor color);
engine::Color ToHeroColor(StoneColor color);
engine::Color ToLabelColor(StoneColor color);

/// The colour's name in the player's language; nothing for a mixture.
std::optional<std::string> ToMixedString(StoneColor color);
/// The sprite behind the card of a hero of this colour.
std::string ToBackgroundSprite(StoneColor color);

StoneColor RandomColor();

}  // namespace StoneColorExt
}  // namespace game
