/*
 * Trims, splits, searches and parses text, and converts between UTF-8 bytes and code points. Work
 * on characters rests on a pair of functions: TakeCharacter cuts one off the front of a view and
 * AppendUtf8 writes one out, while decoding, counting, prefixes and case mapping are loops over
 * them. Trim and Utf8Prefix return views into the caller's bytes, which must outlive the result.
 * Failed number parsing gives an empty optional rather than an exception.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr char32_t CaseDistance = 'a' - 'A';

// The multiplication sign U+00D7 sits among the accented capitals but has no lower case, so it is
// left out. In both ranges the small letter lies 32 above its capital.
bool IsCapital(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= U'À' && c <= U'Þ' && c != U'×'); }
char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + CaseDistance) : c; }
bool IsScalarValue(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
  // and is rejected instead of reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Leftover characters as in "12px", values out of range, and the "inf" and "nan" that from_chars
  // accepts for floating types all count as failures.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
  std::string mapped;
  while (!text.empty()) AppendUtf8(mapped, map(TakeCharacter(text)));
  return mapped;
}

}  // namespace

std::string_view Trim(std::string_view text, std::string_view characters) {
  const std::size_t first = text.find_first_not_of(characters);
  if (first == text.npos) return text.substr(text.size());
  return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starting with one empty piece makes empty text give one piece, and "a,,b" give "a", "" and
  // "b".
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

std::vector<std::string> SplitWords(std::string_view text, std::string_view separators) {
  std::vector<std::string> words;
  for (std::size_t start = text.find_first_not_of(separators); start != text.npos;) {
    const std::size_t end = text.find_first_of(separators, start);
    // For the last word `end` is npos. substr then clamps the length, and the next search from
    // npos finds nothing, which ends the loop.
    words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // The search goes on behind the match, so inserted text is not searched again: "aaa" with "aa"
  // replaced by "b" gives "ba". An empty `from` would match at 0 without end, so it leaves the
  // text as it is.
  for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, FoldAscii, FoldAscii);
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  return EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

std::string ToUpper(std::string_view text) {
  // For c below 32 the unsigned subtraction wraps to a huge value, which is no capital, so control
  // characters pass unchanged.
  return MapCharacters(text, [](char32_t c) -> char32_t { return IsCapital(c - CaseDistance) ? c - CaseDistance : c; });
}

std::string ToLower(std::string_view text) {
  return MapCharacters(text, [](char32_t c) -> char32_t { return IsCapital(c) ? c + CaseDistance : c; });
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoreCase(Trim(text), "true")) return true;
  if (EqualsIgnoreCase(Trim(text), "false")) return false;
  return std::nullopt;
}

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // A continuation byte without a lead, or a byte that cannot start a character, costs one byte,
  // and reading resumes at the next.
  if (lead < 0xC0 || lead >= 0xF8) return ReplacementCharacter;

  const int trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for one, two or three trailing bytes. C3
  // A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
  char32_t character = lead & (0x3F >> trailing);
  for (int i = 0; i < trailing; ++i) {
    // The byte that breaks the sequence stays in `text`, since it may start the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return ReplacementCharacter;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
  // Overlong forms are refused too: C0 80 decodes to 0, which is below the 0x80 that two bytes
  // must reach.
  return character >= smallest[trailing] && IsScalarValue(character) ? character : ReplacementCharacter;
}

void AppendUtf8(std::string& text, char32_t character) {
  if (!IsScalarValue(character)) character = ReplacementCharacter;
  const int trailing = character >= 0x10000 ? 3 : character >= 0x800 ? 2 : character >= 0x80 ? 1 : 0;
  constexpr char32_t leads[] = {0, 0xC0, 0xE0, 0xF0};
  // U+20AC has two trailing bytes: the lead is 0xE0 | 2 = E2, and the loop adds 82 and AC.
  text += static_cast<char>(leads[trailing] | character >> 6 * trailing);
  for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (char32_t character : characters) AppendUtf8(text, character);
  return text;
}

std::size_t Utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (; !text.empty(); ++count) TakeCharacter(text);
  return count;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
  // What was consumed is the difference in size, so the cut falls between characters.
  return text.substr(0, text.size() - rest.size());
}

}  // namespace engine
