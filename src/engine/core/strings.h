#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Pieces
inline constexpr std::string_view Whitespace = " \t\n\v\f\r";
std::string_view Trim(std::string_view text, std::string_view characters = Whitespace);
inline bool IsBlank(std::string_view text) { return Trim(text).empty(); }
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
/// Keeps empty pieces, so there is always one more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
/// The non-empty pieces between any of `separators`.
std::vector<std::string> SplitWords(std::string_view text, std::string_view separators = Whitespace);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

template <class Texts>
std::string Join(const Texts& texts, std::string_view separator) {
  std::string joined;
  std::string_view before;
  for (const auto& text : texts) {
    joined.append(before).append(text);
    before = separator;
  }
  return joined;
}

// Case
/// For names and keys: only ASCII letters are folded.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
/// Key comparison for an `OrderedMap`.
struct IgnoreCase {
  bool operator()(std::string_view a, std::string_view b) const { return EqualsIgnoreCase(a, b); }
};
/// These two also know the accented letters of western European languages.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// Numbers: the whole text, but for surrounding blanks, must be one decimal number that fits. A sign is allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

// UTF-8: every malformed sequence reads as U+FFFD.
/// Removes the first character from `text`, which must not be empty.
char32_t TakeCharacter(std::string_view& text);
void AppendUtf8(std::string& text, char32_t character);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
std::size_t Utf8Length(std::string_view text);
/// At most the first `count` characters.
std::string_view Utf8Prefix(std::string_view text, std::size_t count);

}  // namespace engine
