#include "foundation/core/range.h"

#include <algorithm>
#include <string>

#include "engine/scene/fields.h"

namespace game::container {
namespace {

constexpr std::string_view Digits = "0123456789";
constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

/// The run of digits at `at`, empty when there is none.
std::string_view TakeDigits(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  at = std::min(text.find_first_not_of(Digits, at), text.size());
  return text.substr(start, at - start);
}

void SkipWhiteSpace(std::string_view text, std::size_t& at) {
  at = std::min(text.find_first_not_of(WhiteSpace, at), text.size());
}

/// Two numbers and a hyphen from the start of a line to the end of one. The white space around the hyphen may hold
/// line feeds too. Only a match is read, so that a number beyond 32 bits throws only there.
std::optional<IntRange> RangeAt(std::string_view text, std::size_t at) {
  const std::string_view from = TakeDigits(text, at);
  if (from.empty()) return std::nullopt;
  SkipWhiteSpace(text, at);
  if (at == text.size() || text[at] != '-') return std::nullopt;
  SkipWhiteSpace(text, ++at);
  const std::string_view to = TakeDigits(text, at);
  if (to.empty() || (at != text.size() && text[at] != '\n')) return std::nullopt;
  return IntRange(std::stoi(std::string(from)), std::stoi(std::string(to)));
}

}  // namespace

std::optional<IntRange> IntRange::FromString(std::string_view text) {
  for (std::size_t line = 0;; ++line) {
    if (const auto range = RangeAt(text, line)) return range;
    line = text.find('\n', line);
    if (line == text.npos) return std::nullopt;
  }
}

IntRange IntRange::FromData(const engine::Data& data) {
  if (data.IsScalar()) return {data.Int(), data.Int()};
  const auto [from, to] = engine::Read<std::array<int, 2>>(data);
  return {from, to};
}

IntRange IntRange::ScaledCopy(float scale) const {
  return {static_cast<int>(static_cast<float>(from) * scale), static_cast<int>(static_cast<float>(to) * scale)};
}

}  // namespace game::container
