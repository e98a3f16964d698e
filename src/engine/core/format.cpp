#include "engine/core/format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr int DefaultDecimals = 2;
constexpr int WidestField = 1000;

[[noreturn]] void Reject(std::string_view format) { throw FormatError(fmt::format("bad format \"{}\"", format)); }

/// A number as decimal digits, so that scaling and rounding work on what a reader sees: 0.15f is fifteen hundredths.
class Decimal {
 public:
  template <class Number>
  explicit Decimal(Number number) {
    const std::string text = fmt::format("{}", number);
    negative = text.starts_with('-');
    const auto scientific = Split(std::string_view(text).substr(negative), 'e');
    const auto parts = Split(scientific[0], '.');
    whole = parts[0];
    if (parts.size() > 1) fraction = parts[1];
    if (scientific.size() > 1) Shift(ParseInt(scientific[1]).value_or(0));
  }

  bool IsZero() const { return (whole + fraction).find_first_not_of('0') == std::string::npos; }
  bool IsNegative() const { return negative && !IsZero(); }
  std::string Sign() const { return IsNegative() ? "-" : ""; }

  /// Multiplies by a power of ten.
  Decimal& Shift(int places) {
    const std::string zeros(std::abs(places), '0');
    const std::string digits = zeros + whole + fraction + zeros;
    whole = digits.substr(0, zeros.size() + whole.size() + places);
    fraction = digits.substr(whole.size());
    return *this;
  }

  /// Halves go to the even neighbour.
  Decimal& Round(std::size_t decimals) {
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (fraction.size() <= decimals) return *this;
    const std::string dropped = fraction.substr(decimals);
    std::string kept = '0' + whole + fraction.substr(0, decimals);
    if (dropped > "5" || (dropped == "5" && (kept.back() - '0') % 2 == 1)) {
      auto digit = kept.rbegin();
      for (; *digit == '9'; ++digit) *digit = '0';
      ++*digit;
    }
    whole = kept.substr(0, kept.size() - decimals);
    fraction = kept.substr(whole.size());
    return *this;
  }

  /// The digits without a sign, with at least so many before and after the point.
  std::string Digits(std::size_t leastWhole, std::size_t leastDecimals, bool grouped = false) const {
    std::string text = whole.substr(std::min(whole.find_first_not_of('0'), whole.size()));
    if (text.size() < leastWhole) text.insert(0, leastWhole - text.size(), '0');
    for (auto at = std::ssize(text) - 3; grouped && at > 0; at -= 3) text.insert(at, ",");
    std::string decimals = fraction.substr(0, fraction.find_last_not_of('0') + 1);
    if (decimals.size() < leastDecimals) decimals.resize(leastDecimals, '0');
    return decimals.empty() ? text : text + '.' + decimals;
  }

 private:
  bool negative = false;
  std::string whole;
  std::string fraction;
};

/// One section of a picture: literal text around a run of digit places.
struct Picture {
  explicit Picture(std::string_view text) : percent(Contains(text, "%")) {
    const std::size_t start = std::min(text.find_first_of("0#."), text.size());
    const std::size_t end = std::min(text.find_first_not_of("0#.,", start), text.size());
    const std::string_view places = text.substr(start, end - start);
    const std::size_t point = std::min(places.find('.'), places.size());
    prefix = text.substr(0, start);
    whole = places.substr(0, point);
    decimals = places.substr(std::min(point + 1, places.size()));
    suffix = text.substr(end);
  }

  Decimal Fit(Decimal number) const { return number.Shift(percent ? 2 : 0).Round(decimals.size()); }

  std::string Write(const Decimal& fitted) const {
    if (whole.empty() && decimals.empty()) return prefix + suffix;
    const auto zeros = [](std::string_view places) { return std::ranges::count(places, '0'); };
    return prefix + fitted.Digits(zeros(whole), zeros(decimals), Contains(whole, ",")) + suffix;
  }

  bool percent;
  std::string prefix, whole, decimals, suffix;
};

/// The sections are for positive numbers, negative ones and zero; the first serves for those left out.
std::string WritePicture(const Decimal& number, std::string_view style) {
  const auto sections = Split(style, ';');
  const bool ownSign = number.IsNegative() && sections.size() > 1;
  const Picture picture(sections[ownSign ? 1 : 0]);
  const Decimal fitted = picture.Fit(number);
  if (fitted.IsZero()) return Picture(sections[sections.size() > 2 ? 2 : 0]).Write(fitted);
  return (ownSign ? "" : fitted.Sign()) + picture.Write(fitted);
}

std::string WriteRounded(Decimal number, int decimals, bool grouped, const char* prefix = "", const char* suffix = "") {
  number.Round(decimals);
  return number.Sign() + prefix + number.Digits(1, decimals, grouped) + suffix;
}

/// Whether `style` is one letter with at most two digits after it.
bool IsStandard(std::string_view style) {
  return std::isalpha(static_cast<unsigned char>(style.front())) && style.size() <= 3 &&
         style.find_first_not_of("0123456789", 1) == style.npos;
}

template <class Number>
std::string WriteNumber(Number value, std::string_view style) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  Decimal number(value);
  if (style.empty()) return number.Sign() + number.Digits(1, 0);
  if (!IsStandard(style)) return WritePicture(number, style);

  const std::optional<int> precision = ParseInt(style.substr(1));
  const int decimals = precision.value_or(DefaultDecimals);
  const char letter = ToUpper(style).front();
  if constexpr (std::is_integral_v<Number>) {
    const int digits = std::max(precision.value_or(1), 1);
    if (letter == 'D') return number.Sign() + number.Digits(digits, 0);
    if (letter == 'X') {
      const std::string hex = fmt::format("{:0{}x}", static_cast<std::uint64_t>(value), digits);
      return style.front() == 'X' ? ToUpper(hex) : hex;
    }
  }
  switch (letter) {
    case 'F': return WriteRounded(number, decimals, false);
    case 'N': return WriteRounded(number, decimals, true);
    case 'C': return WriteRounded(number, decimals, true, "$");
    case 'P': return WriteRounded(number.Shift(2), decimals, true, "", "%");
    default: Reject(style);
  }
}

/// `field` is what stands between the braces.
std::optional<std::string> WriteField(std::string_view field, std::span<const FormatArg> arguments) {
  const std::size_t colon = field.find(':');
  const auto head = Split(field.substr(0, colon), ',');
  const std::optional<int> index = ParseInt(head[0]);
  const std::optional<int> width = head.size() > 1 ? ParseInt(head[1]) : 0;
  if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
  if (!width || *width < -WidestField || *width > WidestField || head.size() > 2) return std::nullopt;

  const std::string text = arguments[*index].Text(colon == field.npos ? "" : field.substr(colon + 1));
  const std::string padding(std::max(0, std::abs(*width) - static_cast<int>(Utf8Length(text))), ' ');
  return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatArg::Text(std::string_view style) const {
  return std::visit(
      [style]<class T>(const T& held) -> std::string {
        if constexpr (std::is_arithmetic_v<T>) {
          return WriteNumber(held, style);
        } else if constexpr (HasToString<T>) {
          return style.empty() ? held.ToString() : held.ToString(style);
        } else {
          return held;
        }
      },
      value);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> arguments) {
  std::string text;
  std::string_view rest = format;
  for (std::size_t brace; (brace = rest.find_first_of("{}")) != rest.npos;) {
    text += rest.substr(0, brace);
    rest.remove_prefix(brace);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      text += rest.front();
      rest.remove_prefix(2);
      continue;
    }
    const std::size_t close = rest.find('}');
    const auto field =
        close == 0 || close == rest.npos ? std::nullopt : WriteField(rest.substr(1, close - 1), arguments);
    if (!field) Reject(format);
    text += *field;
    rest.remove_prefix(close + 1);
  }
  return text.append(rest);
}

}  // namespace engine
