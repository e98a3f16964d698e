/*
 * Builds the name in one pass, dropping underscores and capitalising the letter after each.
 */
#include "ui/object_name.h"

#include <cctype>

namespace game {

std::string ObjectNameFor(std::string_view key, std::string_view kind) {
  std::string name;
  bool startsWord = true;
  // Unsigned because std::toupper is undefined for negative characters.
  for (const unsigned char letter : key) {
    if (letter != '_') name += static_cast<char>(startsWord ? std::toupper(letter) : letter);
    startsWord = letter == '_';
  }
  return name.append(kind);
}

}  // namespace game
