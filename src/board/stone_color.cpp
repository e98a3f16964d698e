/*
 * Looks up the tints, card sprite and localized name that belong to a stone colour. The colour
 * getters share one table through LookOf, which gives default looks for Null and mixtures.
 */
#include "board/stone_color.h"

#include "engine/core/format.h"
#include "foundation/core/random_utils.h"
#include "foundation/text/localization.h"

namespace game::StoneColorExt {
namespace {

using engine::Color;

// A row may leave out trailing values: Orange sets only its tint, so its other tints and card word
// are the defaults.
struct Look {
  Color tint;
  Color hero;
  Color label;
  const char* cardWord = "turqoise";
};

constexpr std::array<Look, StoneColors.size()> Looks{{
    {Color::Bytes(124, 188, 255), Color::Bytes(34, 130, 202), Color::Bytes(33, 151, 222), "blue"},
    {Color::Bytes(99, 237, 134), Color::Bytes(50, 200, 44), Color::Bytes(142, 193, 57), "green"},
    {Color::Bytes(254, 80, 58), Color::Bytes(218, 65, 35), Color::Bytes(236, 87, 46), "red"},
    {Color::Bytes(232, 220, 0), {0.9872341f, 191 / 255.f, 48 / 255.f}, Color::Bytes(249, 191, 59), "yellow"},
    {Color::Bytes(163, 87, 186), Color::Bytes(157, 42, 231), Color::Bytes(217, 95, 219), "purple"},
    {Color::Bytes(255, 129, 0)},
}};

// ToInt counts from 1, so Red, with bit 4, is number 3 and uses row 2. The check keeps Null from
// giving index -1.
Look LookOf(StoneColor color) { return IsSingle(color) ? Looks[ToInt(color) - 1] : Look(); }

}  // namespace

Color ToColor(StoneColor color) { return LookOf(color).tint; }
Color ToHeroColor(StoneColor color) { return LookOf(color).hero; }
Color ToLabelColor(StoneColor color) { return LookOf(color).label; }

std::optional<std::string> ToMixedString(StoneColor color) {
  const auto localization = Localization::OfGame();
  // Without localization even a mixture gets its enum name; the checks below do not apply.
  if (!localization) return engine::EnumName(color);
  if (color == StoneColor::Null) return "(null)";
  if (!IsSingle(color)) return std::nullopt;
  return (*localization)[engine::Format("StoneColor{0}", Bits(color))];
}

std::string ToBackgroundSprite(StoneColor color) { return engine::Format("card-d-bg-{0}", LookOf(color).cardWord); }

StoneColor RandomColor() { return RandomUtils::GenerateColor(); }

}  // namespace game::StoneColorExt
