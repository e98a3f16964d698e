#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/date_time.h"
#include "engine/core/enum.h"

namespace engine {

/// A format that is malformed, or that asks for an argument it was not given.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
concept HasToString = requires(const T& value) {
  { value.ToString() } -> std::convertible_to<std::string>;
};

/// A copy of one value to be written: a text, a number, a date, a named enumeration, or anything with `ToString()`.
class FormatArg {
 public:
  FormatArg() = default;
  FormatArg(std::string text) : value(std::move(text)) {}
  FormatArg(std::string_view text) : value(std::string(text)) {}
  FormatArg(const char* text) : value(text ? text : "") {}
  template <std::integral T>
  FormatArg(T number) {
    if constexpr (std::same_as<T, bool>) {
      value = number ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
      value = std::string(1, number);
    } else {
      value = static_cast<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(number);
    }
  }
  FormatArg(float number) : value(number) {}
  FormatArg(double number) : value(number) {}
  FormatArg(DateTime date) : value(date) {}
  FormatArg(DateTimeOffset date) : value(date) {}
  template <NamedEnum E>
  FormatArg(E member) : value(EnumName(member)) {}
  template <HasToString T>
  FormatArg(const T& thing) : value(std::string(thing.ToString())) {}
  /// None is written as an empty text.
  template <class T>
  FormatArg(const std::optional<T>& maybe) : FormatArg(maybe ? FormatArg(*maybe) : FormatArg()) {}

  /// Numbers take D2, X2, F1, N0, P0, C, or a picture such as "0.##%" or "+#;-#"; dates take a pattern; the rest
  /// ignore the style. Without one, a real number has the fewest digits that tell it from its neighbours.
  std::string Text(std::string_view style = {}) const;

 private:
  std::variant<std::string, std::int64_t, std::uint64_t, float, double, DateTime, DateTimeOffset> value;
};

/// Replaces each `{index[,width][:style]}` by that argument; `{{` and `}}` are the braces themselves.
std::string FormatList(std::string_view format, std::span<const FormatArg> arguments);

template <class... Args>
  requires(std::constructible_from<FormatArg, const Args&> && ...)
std::string Format(std::string_view format, const Args&... arguments) {
  return FormatList(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(arguments)...});
}
inline std::string Format(std::string_view format, const std::vector<FormatArg>& arguments) {
  return FormatList(format, arguments);
}

inline std::string ToText(const FormatArg& value, std::string_view style = {}) { return value.Text(style); }

}  // namespace engine
