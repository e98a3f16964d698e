#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// The names of one enumeration's values, for content, JSON and texts.
class EnumTable {
 public:
  struct Entry {
    std::string name;
    std::int64_t value;
  };

  template <class E>
  EnumTable(std::string_view names, std::initializer_list<E> values) {
    for (E value : values) entries.push_back({TakeName(names), static_cast<std::int64_t>(value)});
  }

  const std::vector<Entry>& Entries() const { return entries; }
  /// The value's name, else "A, B" when single-bit values make it up, else its number.
  std::string Name(std::int64_t value) const;
  /// Reads what `Name` writes, ignoring case.
  std::optional<std::int64_t> Parse(std::string_view text) const;

 private:
  static std::string TakeName(std::string_view& names);
  std::optional<std::int64_t> ParseOne(std::string_view name) const;

  std::vector<Entry> entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

template <NamedEnum E>
std::string EnumName(E value) {
  return DescribeEnum(value).Name(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
  const auto value = DescribeEnum(E{}).Parse(text);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace engine

/// Names an enumeration's values. Write it after the enumeration, in its namespace: `ENGINE_ENUM(Side, Left, Right)`.
#define ENGINE_ENUM(Type, ...)                                            \
  [[maybe_unused]] inline const ::engine::EnumTable& DescribeEnum(Type) { \
    using enum Type;                                                      \
    static const ::engine::EnumTable table(#__VA_ARGS__, {__VA_ARGS__});  \
    return table;                                                         \
  }

/// Makes an enumeration a set of bits: `| & ^ ~`, `HasAny(set, bits)` and `HasAll(set, bits)`.
#define ENGINE_FLAGS(Type)                                                                                   \
  [[maybe_unused]] constexpr auto Bits(Type set) { return static_cast<std::underlying_type_t<Type>>(set); }  \
  [[maybe_unused]] constexpr Type operator|(Type a, Type b) { return static_cast<Type>(Bits(a) | Bits(b)); } \
  [[maybe_unused]] constexpr Type operator&(Type a, Type b) { return static_cast<Type>(Bits(a) & Bits(b)); } \
  [[maybe_unused]] constexpr Type operator^(Type a, Type b) { return static_cast<Type>(Bits(a) ^ Bits(b)); } \
  [[maybe_unused]] constexpr Type operator~(Type set) { return static_cast<Type>(~Bits(set)); }              \
  [[maybe_unused]] constexpr Type& operator|=(Type& a, Type b) { return a = a | b; }                         \
  [[maybe_unused]] constexpr Type& operator&=(Type& a, Type b) { return a = a & b; }                         \
  [[maybe_unused]] constexpr Type& operator^=(Type& a, Type b) { return a = a ^ b; }                         \
  [[maybe_unused]] constexpr bool HasAny(Type set, Type bits) { return Bits(set & bits) != 0; }              \
  [[maybe_unused]] constexpr bool HasAll(Type set, Type bits) { return (set & bits) == bits; }
