/*
 * Text helpers that work on UTF-8 and leave splitting, case changes and matching to the engine and
 * StringUtility.
 */
#include "backend/extensions/string_extensions.h"

#include <cctype>

#include "backend/utility/string_utility.h"

namespace zarvo::common::extensions {

std::string FilterWhiteSpaces(std::string_view text) {
  return engine::Join(engine::SplitWords(engine::Trim(text), " "), " ");
}

std::string ToTitleCase(std::string_view text) {
  constexpr char32_t LastAscii = 0x7f;
  std::string title;
  bool inWord = false;
  // Decoding to code points lets a letter of several bytes be capitalised as a whole.
  for (const char32_t character : engine::DecodeUtf8(engine::ToLower(text))) {
    const std::string encoded = engine::EncodeUtf8({&character, 1});
    title += inWord ? encoded : engine::ToUpper(encoded);
    // The ASCII test comes first because isalnum is undefined for values beyond its range; all
    // characters above ASCII count as part of a word. An apostrophe continues a word but cannot
    // start one, so "DON'T stop" gives "Don't Stop".
    inWord = character > LastAscii || std::isalnum(character) || (inWord && character == '\'');
  }
  return title;
}

bool Contains(std::string_view haystack, std::string_view needle, bool ignoreCase) {
  return utility::StringUtility::Match(haystack, needle, utility::StringUtility::MatchType::Contains, ignoreCase);
}

}  // namespace zarvo::common::extensions
