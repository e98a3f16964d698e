/*
 * Turns text into typed lists. The typed parsers share one template, which splits through
 * ParseStringList and converts each piece, while text that opens with a bracket goes whole to the
 * JSON reader.
 */
#include "services/core/list_parser.h"

#include "engine/core/format.h"
#include "engine/core/json_binding.h"
#include "engine/core/strings.h"

namespace quenmark::core {
namespace {

template <class T>
std::vector<T> ParseList(std::string_view text, std::string_view separators,
                         std::optional<T> (*parse)(std::string_view)) {
  // Tested here as well as in ParseStringList, so that JSON elements are read as T and not as
  // strings. The bracket must be the very first character, since nothing is trimmed before.
  if (text.starts_with('[')) return engine::ParseJson<std::vector<T>>(text);
  std::vector<T> values;
  for (const std::string& piece : ListParser::ParseStringList(text, separators, SplitOptions::RemoveEmptyEntries)) {
    const std::optional<T> value = parse(piece);
    // One bad piece discards the whole list; no partial result is returned.
    if (!value) throw engine::FormatError(engine::Format("\"{0}\" does not belong in this list", piece));
    values.push_back(*value);
  }
  return values;
}

}  // namespace

std::vector<std::string> ListParser::ParseStringList(std::string_view text, std::string_view separators,
                                                     SplitOptions options) {
  if (text.starts_with('[')) return engine::ParseJson<std::vector<std::string>>(text);
  if (separators.empty()) separators = DefaultListSeparatorCharacters;
  std::vector<std::string> pieces;
  // With the default separators "a,,b" gives "a", "" and "b", or "a" and "b" when empty entries
  // are removed. Under None, empty text gives one empty string, and "a," ends with one.
  while (true) {
    const std::string_view piece = text.substr(0, text.find_first_of(separators));
    // Emptiness is judged before trimming, so a piece made of blanks is kept even under
    // RemoveEmptyEntries.
    if (!piece.empty() || options == SplitOptions::None) pieces.emplace_back(engine::Trim(piece));
    // Without a further separator the piece is all of the remaining text, which ends the loop
    // before the prefix removal could run past the end.
    if (piece.size() == text.size()) return pieces;
    text.remove_prefix(piece.size() + 1);
  }
}

std::vector<bool> ListParser::ParseBoolList(std::string_view text, std::string_view separators) {
  return ParseList(text, separators, &engine::ParseBool);
}

std::vector<int> ListParser::ParseIntList(std::string_view text, std::string_view separators) {
  return ParseList(text, separators, &engine::ParseInt);
}

std::vector<std::int64_t> ListParser::ParseLongList(std::string_view text, std::string_view separators) {
  return ParseList(text, separators, &engine::ParseInt64);
}

std::vector<float> ListParser::ParseFloatList(std::string_view text, std::string_view separators) {
  return ParseList(text, separators, &engine::ParseFloat);
}

std::vector<double> ListParser::ParseDoubleList(std::string_view text, std::string_view separators) {
  return ParseList(text, separators, &engine::ParseDouble);
}

}  // namespace quenmark::core
