/*
 * Turns a count, an amount or a number of seconds into the text label of the range it falls in.
 * Ceiling and Floor find the neighbouring bound by binary search, so the tables given to them must
 * stay sorted upwards. RangeLabel combines the two to name both ends of a range. Nothing is kept
 * between calls.
 */
#include "services/analytics/buckets.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <span>

#include "engine/core/format.h"

namespace game::buckets {
namespace {

using engine::Format;

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;
constexpr int Week = 7 * Day;

constexpr int SessionBounds[] = {10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 200, 300, 400, 500, 1000};
constexpr int GameBounds[] = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80, 90, 100, 200, 300, 400, 500, 1000};

/// The first of the rising `bounds` that `value` does not exceed.
std::optional<int> Ceiling(int value, std::span<const int> bounds) {
  const auto bound = std::ranges::lower_bound(bounds, value);
  return bound == bounds.end() ? std::nullopt : std::optional(*bound);
}

/// The last of the rising `bounds` that `value` reaches.
std::optional<int> Floor(int value, std::span<const int> bounds) {
  const auto above = std::ranges::upper_bound(bounds, value);
  // `above` is the first bound greater than the value, so the one before it is reached, even when
  // equal: 15 finds 15.
  return above == bounds.begin() ? std::nullopt : std::optional(above[-1]);
}

/// Fills `format` with the first and last number of the range that holds `value`.
std::string RangeLabel(int value, int lowest, std::span<const int> bounds, const char* format, const char* beyond) {
  const std::optional<int> last = Ceiling(value, bounds);
  if (!last) return beyond;
  // The search for the previous bound starts at `*last - 1`, because a value that equals a bound
  // would find itself. With bounds 10 and 15, both 12 and 15 give 11 to 15. Below the first bound
  // the range begins at `lowest`.
  return Format(format, Floor(*last - 1, bounds).value_or(lowest - 1) + 1, *last);
}

}  // namespace

std::string SessionConverter(int count) {
  // Counts below 10 keep a label of their own; from there on the upper end of the range is the
  // label, so 11 to 15 give "0015".
  if (count < SessionBounds[0]) return Format("000{0}", count);
  return RangeLabel(count, 0, SessionBounds, "{1:D4}", "1001orMore");
}

std::string Converter5by5(int count) { return RangeLabel(count, 1, GameBounds, "{0:D4}to{1}", "1001orMore"); }

std::string TotalPlaysConverter(int games) {
  constexpr int Bounds[] = {5, 10, 15, 20, 25, 30, 40, 50, 100, 200, 300, 400, 500};
  return RangeLabel(games, 0, Bounds, "{1:D4}TotalPlays", "1001orMore");
}

std::string ConverterCoins(int coins) {
  constexpr int Bounds[] = {10, 50, 100, 250, 500, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000};
  if (coins >= 10000) return "10000orMore";
  return Format("{0:D5}", Floor(coins, Bounds));
}

std::string HitConverter(int hits) {
  constexpr int Bounds[] = {5, 10, 15, 20, 30, 40, 50, 75, 99};
  return RangeLabel(hits, 1, Bounds, "{0:D3}to{1:D2}", "100OrMore");
}

std::string LevelConverter(int level) {
  constexpr int Bounds[] = {1, 2, 3, 4, 5, 10, 15, 20, 25, 30, 40, 50};
  // Levels 50 to 60 share "050", those above get "000", and those below 1 get "001".
  return Format("{0:D3}", level > 60 ? 0 : Floor(level, Bounds).value_or(1));
}

std::string SwordPowerConverter(int power) {
  constexpr int Bounds[] = {25, 50, 75, 100, 200, 300, 400, 500, 750, 999};
  return RangeLabel(power, 0, Bounds, "{0:D3}to{1}", "1000OrMore");
}

std::string EssenceMilestoneConverter(int essence) {
  constexpr int Thousands[] = {5, 10, 25, 50, 100, 250, 500};
  if (essence >= 1'000'000) return "1000kOrMore";
  // Whole thousands are compared: 12500 becomes 12 and gives "0010k". Below 5000 the first step is
  // used as well.
  return Format("{0:D4}k", Floor(essence / 1000, Thousands).value_or(Thousands[0]));
}

std::string SessionTimeConverter(int seconds) {
  constexpr int Seconds[] = {5, 10, 20, 30, 40, 50};
  constexpr int Minutes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 45};
  constexpr int Hours[] = {1, 2, 3, 4, 5, 6, 12};
  constexpr int Days[] = {1, 2, 3, 4, 5, 6};
  constexpr int Weeks[] = {1, 2, 3, 4, 5, 6, 7};
  const struct {
    int unit;
    std::span<const int> bounds;
    const char* format;
  } scales[] = {{1, Seconds, "a{0:D2}sec"},
                {Minute, Minutes, "b{0:D2}min"},
                {Hour, Hours, "c{0:D2}Hours"},
                {Day, Days, "dDay{0}"},
                {Week, Weeks, "eWeek{0}"}};

  for (const auto& [unit, bounds, format] : scales) {
    // Rounds up without a sum that could overflow: 61 seconds are 2 begun minutes. The scales run
    // from fine to coarse and the first with a bound left wins, so 55 seconds, past the 50 of the
    // first scale, become "b01min".
    const int begun = seconds / unit + (seconds % unit > 0);
    if (const std::optional<int> bound = Ceiling(begun, bounds)) return Format(format, *bound);
  }
  return "f2monthsOrMore";
}

std::string LevelTimeConverter(int seconds) {
  const int past = seconds % Minute;
  // 61 to 90 seconds give "b01min30sec", while 91 to 120 fall through to "b02min". Without `past >
  // 0`, a full 120 would be labelled "b02min30sec".
  if (seconds > Minute && seconds < 5 * Minute && past > 0 && past <= Minute / 2) {
    return Format("b{0:D2}min30sec", seconds / Minute);
  }
  return SessionTimeConverter(seconds);
}

std::string TotalPlaytimeConverter(int seconds) {
  constexpr std::pair<int, const char*> Reached[] = {
      {6 * Hour, "b06hoursMore"}, {5 * Hour, "b05hours"},   {4 * Hour, "b04hours"},   {3 * Hour, "b03hours"},
      {2 * Hour, "b02hours"},     {Hour, "b01hour"},        {45 * Minute, "a45mins"}, {30 * Minute, "a30mins"},
      {15 * Minute, "a15mins"},   {10 * Minute, "a10mins"}, {5 * Minute, "a05mins"}};
  // The thresholds fall, so the first one reached is the largest: 3000 seconds give "a45mins".
  for (const auto& [threshold, label] : Reached) {
    if (seconds >= threshold) return label;
  }
  return "aaLessThan5mins";
}

}  // namespace game::buckets
