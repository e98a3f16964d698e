/*
 * Formats countdowns, multipliers and chest results as text, and runs delayed actions as routines
 * of a host component. The countdown functions split a number of seconds through Countdown, and
 * some then pick a localized format by which units are present. Nothing here keeps state between
 * calls.
 */
#include "foundation/core/utils.h"

#include "foundation/text/string_extensions.h"
#include "model/chest_open_result.h"

namespace game::Utils {
namespace {

using StringExtensions::LocalizedFormat;

constexpr std::int64_t Minute = 60;
constexpr std::int64_t Hour = 60 * Minute;
constexpr std::int64_t Day = 24 * Hour;

// Hours are not wrapped at 24, while minutes and seconds are what is left over: 3725 gives 1, 2
// and 5. The structured bindings below rely on this member order.
struct Countdown {
  explicit Countdown(std::int64_t total)
      : hours(total / Hour), minutes(total % Hour / Minute), seconds(total % Minute) {}

  std::int64_t hours, minutes, seconds;
};

// The action is taken by value, so it lives on in the suspended routine after the caller's copy is
// gone.
engine::Routine RunAfterSeconds(std::function<void()> action, float delay) {
  co_await engine::Seconds(delay);
  action();
}

engine::Routine RunAfterFrames(std::function<void()> action, int frames) {
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
  action();
}

bool IsWhole(float number) { return number == std::floor(number); }

}  // namespace

engine::RoutineHandle DispatchAfter0(engine::Component& host, std::function<void()> action, float delay) {
  return host.StartRoutine(RunAfterSeconds(std::move(action), delay));
}

engine::RoutineHandle DispatchAfterFrame(engine::Component& host, std::function<void()> action, int frames) {
  return host.StartRoutine(RunAfterFrames(std::move(action), frames));
}

std::string FormatCountdownTime(std::int64_t seconds) {
  const auto [h, m, s] = Countdown(seconds);
  // 3605 seconds hold an hour but no further full minute, so the hour stands alone and the 5
  // seconds are dropped.
  if (h >= 1) return m >= 1 ? LocalizedFormat("hour_min_l", h, m) : LocalizedFormat("hour_l", h);
  if (m >= 1) return s >= 1 ? LocalizedFormat("min_sec_l", m, s) : LocalizedFormat("min_l", m);
  return LocalizedFormat("sec_l", s);
}

std::string FormatCountdownFullTime(std::int64_t seconds) {
  const auto [h, m, s] = Countdown(seconds);
  return LocalizedFormat("hour_min_sec_l", h, m, s);
}

std::string FormatCountdownDaily(std::int64_t seconds) {
  if (seconds < Day) return FormatCountdownFullTime(seconds);
  // The days are taken off first: 93784 seconds give 1 day and a rest of 7384, which is 2 hours
  // and 3 minutes; the last 4 seconds are not shown.
  const Countdown rest(seconds % Day);
  return LocalizedFormat("day_hour_min_l", seconds / Day, rest.hours, rest.minutes);
}

std::string FormatInfiniteCountdownTime(std::int64_t seconds) {
  const auto [h, m, s] = Countdown(seconds);
  if (h >= 1) return LocalizedFormat("hour_l", h);
  return m >= 1 ? LocalizedFormat("min_short", m) : LocalizedFormat("sec_short", s);
}

std::string FormatShortCountdownTime(std::int64_t seconds) {
  const Countdown left(seconds);
  return engine::Format("{0}:{1:00}", left.minutes, left.seconds);
}

std::string GetColoredSound(std::string_view sound, StoneColor color) {
  if (!StoneColorExt::IsSingle(color)) return std::string(sound);
  // Orange has a fixed word; the other single colours use their enumerator's name, so renaming one
  // changes the sound that is asked for.
  return engine::Format("{0} {1}", sound, color == StoneColor::Orange ? "Turqoise" : engine::EnumName(color));
}

// Adding a half before the floor absorbs float error: 1.15 comes out slightly below 15 and still
// gives 15.
int BonusMultiplierToPercent(float multiplier) { return engine::FloorToInt((multiplier - 1) * 100 + 0.5f); }

std::string FormatBonusMultiplierFloat(float multiplier) {
  // Tries the fewest decimals first: 1.5 is not whole but 15 is, so it gets one decimal, while
  // 1.15 gives 11.5 and gets two.
  return engine::ToText(multiplier, IsWhole(multiplier) ? "F0" : IsWhole(multiplier * 10) ? "F1" : "F2") + 'x';
}

int RoundTo(float number, int to) {
  if (to == 0) throw std::invalid_argument("there are no multiples of 0");
  const int ceiling = engine::CeilToInt(number);
  // For 12.3 and 5 the ceiling is 13 with remainder 3, so 2 is added to reach 15.
  return ceiling % to == 0 ? ceiling : ceiling + to - ceiling % to;
}

std::string GetIDStringFromChest(const model::ChestOpenResult& result) {
  using Type = model::CardPick::CardType;
  std::vector<int> ids;
  for (const model::CardPick& pick : result.picks) {
    if (pick.type == Type::Hero) {
      ids.push_back(pick.obj.hero->identifier);
    } else if (pick.type == Type::Item) {
      ids.push_back(pick.obj.item->identifier);
    } else {
      // One such pick discards the identifiers gathered so far, whereas the amounts below still
      // cover every pick.
      return "";
    }
  }
  return ToCommaSeparatedList(ids);
}

std::string GetAmountStringFromChest(const model::ChestOpenResult& result) {
  std::vector<int> amounts;
  for (const model::CardPick& pick : result.picks) amounts.push_back(pick.amount);
  return ToCommaSeparatedList(amounts);
}

engine::Vec2 QuadraticBezier(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, float t) {
  return (1 - t) * (1 - t) * a + 2 * (1 - t) * t * b + t * t * c;
}

}  // namespace game::Utils
