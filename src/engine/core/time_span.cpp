/*
 * Builds time spans from fractional units, adds and subtracts them with overflow checks, and
 * converts them to and from text. Arithmetic that leaves the range throws through Overflow, while
 * Parse reports bad text with an empty optional.
 */
#include "engine/core/time_span.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr std::size_t FractionDigits = 7;

[[noreturn]] void Overflow() { throw std::out_of_range("the time span is too long"); }

/// Adds the number in `digits`, which must stay below `limit`, to `ticks`.
bool AddPart(std::int64_t& ticks, std::string_view digits, std::int64_t limit, std::int64_t unit) {
  const auto count = ParseInt64(digits);
  // ParseInt64 tolerates blanks and a sign, so the digit check is what rejects "+5" or " 5" inside
  // a longer text.
  if (!count || *count >= limit || digits.find_first_not_of("0123456789") != digits.npos) return false;
  ticks += *count * unit;
  return true;
}

}  // namespace

TimeSpan TimeSpan::FromUnits(double count, std::int64_t unit) {
  // The negated comparison also catches NaN. The margin of one unit leaves room for the rounded
  // fraction.
  if (!(std::abs(count) < Max().In(unit) - 1)) Overflow();
  // The whole part is scaled as an integer, since a double cannot hold every tick of a long span.
  double whole = 0;
  // Both parts carry the sign of `count`: -1.5 seconds becomes -10,000,000 and -5,000,000 ticks.
  const double fraction = std::modf(count, &whole);
  return TimeSpan(static_cast<std::int64_t>(whole) * unit + std::llround(fraction * static_cast<double>(unit)));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  if (__builtin_add_overflow(ticks, other.ticks, &other.ticks)) Overflow();
  return other;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  if (__builtin_sub_overflow(ticks, other.ticks, &other.ticks)) Overflow();
  return other;
}

std::string TimeSpan::ToString() const {
  std::string text = ticks < 0 ? "-" : "";
  // The sign is taken off part by part, because the smallest tick count has no positive
  // counterpart.
  if (Days() != 0) text += fmt::format("{}.", std::abs(Days()));
  text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
  if (const auto fraction = ticks % TicksPerSecond) text += fmt::format(".{:07}", std::abs(fraction));
  return text;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
  text = Trim(text);
  const bool negative = text.starts_with('-');
  const auto parts = Split(text.substr(negative), ':');
  const auto head = Split(parts[0], '.');
  if (parts.size() > 3 || head.size() > (parts.size() == 1 ? 1u : 2u)) return std::nullopt;

  std::int64_t ticks = 0;
  bool valid = true;
  // At most 10,675,198 days pass, so the smaller parts added below cannot overflow the sum.
  if (parts.size() == 1 || head.size() == 2) valid &= AddPart(ticks, head[0], Max().Days(), TicksPerDay);
  if (parts.size() > 1) {
    valid &= AddPart(ticks, head.back(), 24, TicksPerHour) && AddPart(ticks, parts[1], 60, TicksPerMinute);
  }
  if (parts.size() > 2) {
    auto tail = Split(parts[2], '.');
    valid &= tail.size() <= 2 && AddPart(ticks, tail[0], 60, TicksPerSecond);
    if (tail.size() == 2) {
      valid &= !tail[1].empty() && tail[1].size() <= FractionDigits;
      // Padding on the right turns ".5" into 5,000,000 ticks, half a second.
      tail[1].resize(FractionDigits, '0');
      valid &= AddPart(ticks, tail[1], TicksPerSecond, 1);
    }
  }
  return valid ? std::optional(TimeSpan(negative ? -ticks : ticks)) : std::nullopt;
}

}  // namespace engine
