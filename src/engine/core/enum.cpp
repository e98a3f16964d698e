/*
 * Translates between enumeration values and their names, writing and reading combined flags as a
 * comma-separated list.
 */
#include "engine/core/enum.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>

namespace engine {

// Cuts off the text up to the next comma, without its spaces; after the last name `names` is
// empty, which ends the loop in `Parse`.
std::string EnumTable::TakeName(std::string_view& names) {
  const std::size_t comma = std::min(names.find(','), names.size());
  std::string name(names.substr(0, comma));
  std::erase(name, ' ');
  names.remove_prefix(std::min(comma + 1, names.size()));
  return name;
}

std::string EnumTable::Name(std::int64_t value) const {
  // An exact match wins, so zero or a named combination keeps its own name, and of equal values
  // the first is used.
  if (const auto exact = std::ranges::find(entries, value, &Entry::value); exact != entries.end()) return exact->name;
  std::string flags;
  std::int64_t unnamed = value;
  for (const auto& [name, bit] : entries) {
    if (!std::has_single_bit(static_cast<std::uint64_t>(bit)) || (unnamed & bit) == 0) continue;
    flags += (flags.empty() ? "" : ", ") + name;
    unnamed &= ~bit;
  }
  // With A = 1 and B = 2, 3 gives `A, B`, but 5 gives `5`, as one bit has no name.
  return unnamed == 0 && !flags.empty() ? flags : std::to_string(value);
}

std::optional<std::int64_t> EnumTable::Parse(std::string_view text) const {
  std::int64_t value = 0;
  do {
    const auto part = ParseOne(TakeName(text));
    if (!part) return std::nullopt;
    value |= *part;
  } while (!text.empty());
  return value;
}

std::optional<std::int64_t> EnumTable::ParseOne(std::string_view name) const {
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  for (const Entry& entry : entries) {
    if (std::ranges::equal(entry.name, name, {}, lower, lower)) return entry.value;
  }
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  // The number must fill the whole text, so `12x` is refused.
  return error == std::errc() && end == name.data() + name.size() ? std::optional(number) : std::nullopt;
}

}  // namespace engine
