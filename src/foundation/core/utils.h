#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/stone_color.h"
#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "engine/scene/component.h"
#include "foundation/core/list_extensions.h"
#include "model/fwd.h"

/// The game's toolbox. The input switch and its queries are in utils_input.h.
namespace game::Utils {

inline constexpr engine::Color ClearWhite{1, 1, 1, 0};
inline constexpr char EM_DASH[] = "—";
inline constexpr char X_AMOUNT_FORMAT[] = "x{0}";
inline constexpr char X_Div_Y[] = "{0}/{1}";

// Delayed actions. They are routines of `host`, so they are dropped when it is deactivated or destroyed.
engine::RoutineHandle DispatchAfter0(engine::Component& host, std::function<void()> action, float delay);
template <class Action, class Argument>
engine::RoutineHandle DispatchAfter1(engine::Component& host, Action action, Argument argument, float delay) {
  return DispatchAfter0(host, [action, argument] { action(argument); }, delay);
}
/// With no frames to wait, the action runs inside the call.
engine::RoutineHandle DispatchAfterFrame(engine::Component& host, std::function<void()> action, int frames);

// Countdowns, in the player's language
/// The two largest units, without a trailing zero.
std::string FormatCountdownTime(std::int64_t seconds);
inline std::string FormatChestTime(std::int64_t seconds) { return FormatCountdownTime(seconds); }
/// Hours, minutes and seconds.
std::string FormatCountdownFullTime(std::int64_t seconds);
/// The same, but days, hours and minutes from one day on.
std::string FormatCountdownDaily(std::int64_t seconds);
/// The largest unit alone.
std::string FormatInfiniteCountdownTime(std::int64_t seconds);
/// "2:05"; whole hours are dropped.
std::string FormatShortCountdownTime(std::int64_t seconds);

// Names and numbers
/// The sound's name followed by the colour's word; unchanged for none or several colours.
std::string GetColoredSound(std::string_view sound, StoneColor color);
/// 1.15 gives 15.
int BonusMultiplierToPercent(float multiplier);
/// "2x", "1.5x", "1.15x".
std::string FormatBonusMultiplierFloat(float multiplier);
/// Up to the next multiple of `to`.
int RoundTo(float number, int to);
inline engine::Vec2 Abs(engine::Vec2 v) { return {std::abs(v.x), std::abs(v.y)}; }
engine::Vec2 QuadraticBezier(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, float t);

// Lists
using ListExtensions::Shuffle;

void Swap(auto& list, int i, int j) { std::swap(list.at(i), list.at(j)); }
/// Marks a value as used.
inline void UseMe(const auto& /*value*/) {}

/// The picks' hero or item identifiers, "3,17"; empty as soon as one pick is neither.
std::string GetIDStringFromChest(const model::ChestOpenResult& result);
/// The picks' amounts, "1,5".
std::string GetAmountStringFromChest(const model::ChestOpenResult& result);

std::string ToCommaSeparatedList(const auto& collection) {
  std::vector<std::string> texts;
  for (const auto& item : collection) texts.push_back(engine::ToText(item));
  return engine::Join(texts, ",");
}

/// "{ { a: 1 }, { b: 2 } }"
std::string DictionaryToString(const auto& map) {
  std::vector<std::string> entries;
  for (const auto& [key, value] : map) entries.push_back(engine::Format("{{ {0}: {1} }}", key, value));
  return "{ " + engine::Join(entries, ", ") + " }";
}
template <class Map>
std::string DictionaryToString(const std::optional<Map>& map) {
  return map ? DictionaryToString(*map) : "(null)";
}

}  // namespace game::Utils
