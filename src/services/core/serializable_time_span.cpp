/*
 * Reads authored durations by trying a unit suffix first and the engine's own time format after
 * that, and throws when neither fits.
 */
#include "services/core/serializable_time_span.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace quenmark::core {
namespace {

using engine::TimeSpan;

struct Unit {
  char suffix;
  TimeSpan (*make)(double);
};

constexpr Unit Units[] = {{'d', &TimeSpan::FromDays},
                          {'h', &TimeSpan::FromHours},
                          {'m', &TimeSpan::FromMinutes},
                          {'s', &TimeSpan::FromSeconds}};

std::optional<TimeSpan> TryParse(std::string_view text) {
  for (const auto& [suffix, make] : Units) {
    if (!text.ends_with(suffix)) continue;
    // Trimming takes off the suffix together with any spaces before it, so "1.5 h" leaves "1.5"
    // for FromHours. A matching suffix settles the matter: a bad count fails without trying the
    // other format.
    const std::optional<double> count = engine::ParseDouble(engine::Trim(text, std::string{' ', suffix}));
    return count ? std::optional(make(*count)) : std::nullopt;
  }
  return TimeSpan::Parse(text);
}

}  // namespace

TimeSpan SerializableTimeSpan::Parse(std::string_view text) {
  if (engine::IsBlank(text)) return {};
  // Lower case lets "2H" match the suffix 'h'; the error below still quotes the text as it was
  // given.
  if (const std::optional<TimeSpan> span = TryParse(engine::ToLower(engine::Trim(text)))) return *span;
  throw engine::FormatError(engine::Format("\"{0}\" is not a time span", text));
}

}  // namespace quenmark::core
