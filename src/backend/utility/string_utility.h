#pragma once

#include <vector>

#include "backend/utility/types.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace zarvo::common::utility {

class StringUtility {
 public:
  enum class MatchType { Is, EndsWith, BeginsWith, Contains };

  struct Property {
    std::string key;
    std::string value;
    /// Where the next property starts.
    std::size_t next;
  };

  // Hexadecimal text
  static std::string ToHexString(ByteView bytes, bool lowerCase = false);
  /// Throws `std::invalid_argument`.
  static Bytes FromHexString(std::string_view hex);

  // Names
  static bool Match(std::string_view text, std::string_view pattern, MatchType matchType, bool ignoreCase);
  /// Logs an error unless `text` is a value of the enumeration.
  static void ValidateEnumValueString(const engine::EnumTable& names, std::string_view text, bool mayBeNullOrEmpty,
                                      std::string_view varName);
  template <class Values>
  static std::string ArrayToString(const Values& values) {
    std::vector<std::string> texts;
    for (const auto& value : values) texts.push_back(engine::ToText(value));
    return engine::Join(texts, ", ");
  }

  // Property text: "[key] value [key] value". A backslash stands before a bracket in a value
  /// `npos` when there is none.
  static std::size_t NonEscapedIndexOf(std::string_view text, std::size_t startIndex, char character);
  static std::optional<Property> GetNextKeyValuePair(std::string_view text, std::size_t startIndex);
  static TextMap ParseProperties(std::string_view text);
  static std::string FormatProperties(const TextMap& properties);

  /// Reads "(a;b)(c)".
  static std::vector<std::vector<std::string>> ParseSets(std::string_view text);
};

}  // namespace zarvo::common::utility
