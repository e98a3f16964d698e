/*
 * Turns bytes into hexadecimal text and back, compares texts, checks enumeration names, and reads
 * and writes two small bracketed formats. `FormatProperties` escapes the brackets in a value;
 * `ParseProperties` undoes this by calling `GetNextKeyValuePair` repeatedly, each call starting
 * where the last entry ended. Malformed hexadecimal text throws, while an unknown enumeration name
 * is only logged. Nothing is kept between calls.
 */
#include "backend/utility/string_utility.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "platform/crypto.h"

namespace zarvo::common::utility {
namespace {

using engine::Replace;
using engine::Trim;

constexpr std::size_t NotFound = std::string_view::npos;

int ParseHexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  throw std::invalid_argument("Not a hexadecimal digit");
}

}  // namespace

std::string StringUtility::ToHexString(ByteView bytes, bool lowerCase) {
  const std::string hex = platform::ToHex(bytes);
  return lowerCase ? hex : engine::ToUpper(hex);
}

Bytes StringUtility::FromHexString(std::string_view hex) {
  if (hex.size() % 2 != 0) throw std::invalid_argument("Hexadecimal text of odd length");
  Bytes bytes;
  // Two digits make a byte, the high one first: "7F" gives 7 * 16 + 15 = 127. The length check
  // above keeps `i + 1` inside the text, and an empty text gives no bytes.
  for (std::size_t i = 0; i < hex.size(); i += 2)
    bytes.push_back(ParseHexDigit(hex[i]) * 16 + ParseHexDigit(hex[i + 1]));
  return bytes;
}

bool StringUtility::Match(std::string_view text, std::string_view pattern, MatchType matchType, bool ignoreCase) {
  // Both sides are lowered once and compared by the same switch; passing false ends the recursion.
  if (ignoreCase) return Match(engine::ToLower(text), engine::ToLower(pattern), matchType, false);
  switch (matchType) {
    case MatchType::Is: return text == pattern;
    case MatchType::EndsWith: return text.ends_with(pattern);
    case MatchType::BeginsWith: return text.starts_with(pattern);
    case MatchType::Contains: return engine::Contains(text, pattern);
  }
  return false;
}

void StringUtility::ValidateEnumValueString(const engine::EnumTable& names, std::string_view text,
                                            bool mayBeNullOrEmpty, std::string_view varName) {
  // An empty text is judged by `mayBeNullOrEmpty` alone and is not looked up among the names.
  if (text.empty() ? mayBeNullOrEmpty : names.Parse(text).has_value()) return;
  std::vector<std::string> known;
  for (const auto& entry : names.Entries()) known.push_back(entry.name);
  engine::LogError(std::string(varName) + " must be one of: " + engine::Join(known, ", "));
}

std::size_t StringUtility::NonEscapedIndexOf(std::string_view text, std::size_t startIndex, char character) {
  // A match right after a backslash is passed over and the search goes on behind it. The check for
  // `index > 0` keeps a match at the very start from reading before the text.
  std::size_t index = text.find(character, startIndex);
  while (index != NotFound && index > 0 && text[index - 1] == '\\') index = text.find(character, index + 1);
  return index;
}

std::optional<StringUtility::Property> StringUtility::GetNextKeyValuePair(std::string_view text,
                                                                          std::size_t startIndex) {
  // In "[a] x [b] y" `open` is 0, `close` is 2 and `next` is 6, which gives the key "a" and the
  // value "x".
  const std::size_t open = NonEscapedIndexOf(text, startIndex, '[');
  const std::size_t close = open == NotFound ? NotFound : NonEscapedIndexOf(text, open + 1, ']');
  if (close == NotFound) return std::nullopt;
  // `npos` is the largest size, so for the last entry the minimum is the end of the text. A search
  // from there finds no bracket, which ends the loop in `ParseProperties`.
  const std::size_t next = std::min(NonEscapedIndexOf(text, close + 1, '['), text.size());
  const auto between = [&](std::size_t before, std::size_t end) {
    return Trim(text.substr(before + 1, end - before - 1));
  };
  // Only the value has its escapes removed; the key is taken as written, apart from trimming.
  return Property{std::string(between(open, close)), Replace(Replace(between(close, next), "\\[", "["), "\\]", "]"),
                  next};
}

TextMap StringUtility::ParseProperties(std::string_view text) {
  TextMap properties;
  // `next` lies beyond the closing bracket of the entry just read, so each round moves forward. A
  // repeated key keeps its last value.
  for (std::size_t index = 0; const auto property = GetNextKeyValuePair(text, index); index = property->next) {
    properties[property->key] = property->value;
  }
  return properties;
}

std::string StringUtility::FormatProperties(const TextMap& properties) {
  std::string text;
  for (const auto& [key, value] : properties) {
    // An entry with an empty key or value is left out, so it does not come back when the text is
    // parsed.
    if (key.empty() || value.empty()) continue;
    if (key.find_first_of("[]") != NotFound)
      engine::LogError("Property data should not contain '[' and ']' characters");
    // Escaped, or a bracket in a value would read back as the start of another entry.
    text += "[" + key + "]\n" + Replace(Replace(value, "[", "\\["), "]", "\\]") + "\n\n";
  }
  return text;
}

// "(a;b)(c)" is cut at ")(" into "(a;b" and "c)"; once the outer parentheses are gone, splitting
// at the semicolons gives {a, b} and {c}.
std::vector<std::vector<std::string>> StringUtility::ParseSets(std::string_view text) {
  constexpr std::string_view Separator = ")(";
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find(Separator));
    if (!piece.empty()) pieces.push_back(piece);
    // The last piece has no separator behind it, so the step is held to what is left of the text.
    text.remove_prefix(std::min(piece.size() + Separator.size(), text.size()));
  }
  if (pieces.empty()) return {};
  // The cuts consumed the inner parentheses, so only the first and last pieces can still carry
  // one. A lone piece is both and loses both.
  if (pieces.front().starts_with('(')) pieces.front().remove_prefix(1);
  if (pieces.back().ends_with(')')) pieces.back().remove_suffix(1);

  std::vector<std::vector<std::string>> sets;
  for (const std::string_view piece : pieces) sets.push_back(engine::Split(piece, ';'));
  return sets;
}

}  // namespace zarvo::common::utility
