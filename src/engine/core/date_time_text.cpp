/*
 * Writes dates as text and reads them back, both led by the same pattern language. `TakeToken`
 * cuts a pattern into tokens; `WriteToken` turns one into text, and `DateReader` matches one
 * against the front of what is left of the input. The reader gathers parts as it goes, and
 * `Result` checks them together at the end, so that a date comes out only when the whole text was
 * used.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

#include <fmt/core.h>

#include "engine/core/date_time.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 12> MonthNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
constexpr std::size_t FractionDigits = 7;
constexpr std::size_t ShortName = 3;
constexpr int LargestOffsetHours = 14;

/// A run of one pattern letter, or literal text when `letter` is zero.
struct Token {
  char letter;
  std::string_view text;
};

// Takes one token off the front of a pattern, which must not be empty: `yyyy-MM` gives `yyyy`,
// then `-` as a literal, then `MM`.
Token TakeToken(std::string_view& pattern) {
  const char first = pattern.front();
  if (first == '\'') {
    // Without a closing quote the rest of the pattern is the literal, and the `min` below keeps
    // the removal within it.
    const std::string_view literal = pattern.substr(1, pattern.find('\'', 1) - 1);
    pattern.remove_prefix(std::min(literal.size() + 2, pattern.size()));
    return {0, literal};
  }
  const std::string_view run = pattern.substr(0, pattern.find_first_not_of(first));
  pattern.remove_prefix(run.size());
  return {Contains("yMdHmsfzK", run.substr(0, 1)) ? first : '\0', run};
}

std::string_view NameAtWidth(std::string_view name, std::size_t width) {
  return width == ShortName ? name.substr(0, ShortName) : name;
}

std::string OffsetText(TimeSpan offset) {
  // The sign comes from the whole offset, since the hours of -00:30 are zero and carry none.
  return fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                     std::abs(offset.Minutes()));
}

std::string WriteToken(Token token, DateTime date, TimeSpan offset) {
  const std::size_t width = token.text.size();
  const auto padded = [width](int number) { return fmt::format("{:0{}}", number, width); };
  switch (token.letter) {
    case 'y': return padded(width > 2 ? date.Year() : date.Year() % 100);
    case 'M': return width > 2 ? std::string(NameAtWidth(MonthNames[date.Month() - 1], width)) : padded(date.Month());
    case 'd': return width > 2 ? std::string(NameAtWidth(DayNames[date.DayOfWeek()], width)) : padded(date.Day());
    case 'H': return padded(date.Hour());
    case 'm': return padded(date.Minute());
    case 's': return padded(date.Second());
    // All seven digits are made first and then cut, not rounded: 123,000 ticks are `0123000`, so
    // `fff` writes `012`.
    case 'f': return fmt::format("{:07}", date.Ticks() % TimeSpan::TicksPerSecond).substr(0, width);
    case 'z': return OffsetText(offset);
    case 'K': return date.Kind() == DateKind::Local ? OffsetText(offset) : date.Kind() == DateKind::Utc ? "Z" : "";
    default: return std::string(token.text);
  }
}

std::string Write(DateTime date, TimeSpan offset, std::string_view pattern) {
  std::string text;
  while (!pattern.empty()) text += WriteToken(TakeToken(pattern), date, offset);
  return text;
}

/// Collects a date's parts from the front of a text.
class DateReader {
 public:
  explicit DateReader(std::string_view text) : rest(text) {}

  // Takes the text off only when it matches, so callers can try one alternative after another.
  bool Literal(std::string_view text) {
    if (!StartsWithIgnoreCase(rest, text)) return false;
    rest.remove_prefix(text.size());
    return true;
  }

  // A failure may leave the input partly consumed, so each new attempt needs a new reader.
  bool Pattern(std::string_view pattern) {
    while (!pattern.empty()) {
      if (!Read(TakeToken(pattern))) return false;
    }
    return true;
  }

  bool Iso() {
    if (!Pattern("yyyy-M-d")) return false;
    if (Literal("T") || Literal(" ")) {
      // Seconds may be left out, but a colon after the minutes demands them.
      if (!Pattern("H:mm") || (Literal(":") && !Pattern("ss"))) return false;
      if (Literal(".") && !Fraction(1, rest.size())) return false;
    }
    // This allows spaces before the zone.
    rest = Trim(rest);
    return Pattern("K");
  }

  std::optional<DateTime> Result(DateKind assumed) const {
    if (!rest.empty() || !DateTime::IsValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59) {
      return std::nullopt;
    }
    const DateTime date(year, month, day, hour, minute, second, offset ? DateKind::Utc : assumed);
    // A weekday in the text must agree with the date: `Mon, 01 Jan 2024` is read, `Tue, 01 Jan
    // 2024` is not.
    if (weekday && *weekday != date.DayOfWeek()) return std::nullopt;
    // The zone's offset is taken off to reach UTC, so 12:00+02:00 becomes 10:00. At the ends of
    // the range this may give nothing.
    return date.TryAdd(TimeSpan::FromTicks(fraction) - offset.value_or(TimeSpan()));
  }

 private:
  bool Read(Token token) {
    const std::size_t width = token.text.size();
    switch (token.letter) {
      case 'y': {
        const bool found = Number(year, width);
        // Two-digit years all fall in this century: 99 is read as 2099.
        if (width <= 2) year += 2000;
        return found;
      }
      case 'M': return width > 2 ? Name(month, MonthNames, width, 1) : Number(month, width);
      case 'd': return width > 2 ? Name(weekday.emplace(), DayNames, width, 0) : Number(day, width);
      case 'H': return Number(hour, width);
      case 'm': return Number(minute, width);
      case 's': return Number(second, width);
      case 'f': return Fraction(width, width);
      case 'z': return Zone();
      // At the end of the text the zone may be missing; `offset` then stays unset and `Result`
      // uses the assumed kind.
      case 'K': return rest.empty() || Zone();
      default: return Literal(token.text);
    }
  }

  std::string_view Digits(std::size_t most) {
    const std::string_view digits = rest.substr(0, std::min(most, rest.find_first_not_of("0123456789")));
    rest.remove_prefix(digits.size());
    return digits;
  }

  // Needs at least `width` digits but takes up to two for a single letter: `H` reads both 9 and
  // 09, while `HH` refuses 9.
  bool Number(int& part, std::size_t width) {
    const std::string_view digits = Digits(std::max<std::size_t>(width, 2));
    part = ParseInt(digits).value_or(0);
    return digits.size() >= width;
  }

  bool Fraction(std::size_t least, std::size_t most) {
    std::string digits(Digits(most));
    if (digits.size() < least) return false;
    // Padding or cutting to seven digits makes the number a count of ticks: `5` becomes 5,000,000,
    // half a second, and an eighth digit is dropped.
    digits.resize(FractionDigits, '0');
    fraction = ParseInt(digits).value_or(0);
    return true;
  }

  // `part` counts up from `first` along with the names, so months start at 1 and weekdays at 0,
  // matching `DayOfWeek`.
  bool Name(int& part, std::span<const std::string_view> names, std::size_t width, int first) {
    part = first;
    for (std::string_view name : names) {
      if (Literal(NameAtWidth(name, width))) return true;
      ++part;
    }
    return false;
  }

  bool Zone() {
    // Set even for `Z`, because `Result` takes a set offset as the sign that the text named a
    // zone.
    offset = TimeSpan();
    if (Literal("Z")) return true;
    const int sign = Literal("+") ? 1 : Literal("-") ? -1 : 0;
    int hours = 0;
    int minutes = 0;
    if (sign == 0 || !Number(hours, 2)) return false;
    // Accepts `+05:30`, `+0530` and `+05`; whatever follows the hours has to be minutes.
    if ((Literal(":") || !rest.empty()) && !Number(minutes, 2)) return false;
    offset = TimeSpan::FromMinutes(sign * (hours * 60 + minutes));
    return hours <= LargestOffsetHours && minutes < 60;
  }

  std::string_view rest;
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int fraction = 0;
  std::optional<int> weekday;
  std::optional<TimeSpan> offset;
};

}  // namespace

// The date minus its UTC form is the zone's offset, zero for a UTC date.
std::string DateTime::ToString(std::string_view pattern) const { return Write(*this, *this - ToUtc(), pattern); }

std::string DateTimeOffset::ToString(std::string_view pattern) const {
  // `ClockTime` gives an unspecified kind, for which `K` writes nothing; as a local date it writes
  // the offset, +00:00 included.
  return Write(ClockTime().WithKind(DateKind::Local), offset, pattern);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern, DateKind assumed) {
  DateReader reader(text);
  return reader.Pattern(pattern) ? reader.Result(assumed) : std::nullopt;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, DateKind assumed) {
  text = Trim(text);
  // Text that has the ISO form is settled here: `2024-02-30` gives nothing, and the other forms
  // are not tried.
  if (DateReader reader(text); reader.Iso()) return reader.Result(assumed);
  if (const auto date = ParseExact(text, DatePattern::General, assumed)) return date;
  // `GMT` is a mere literal in this pattern and sets no offset, so the default kind, UTC, is used
  // whatever the caller assumed.
  return ParseExact(text, DatePattern::Rfc1123);
}

}  // namespace engine
