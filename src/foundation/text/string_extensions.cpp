/*
 * Looks texts up in the game's Localization and wraps text in colour tags.
 */
#include "foundation/text/string_extensions.h"

#include "foundation/text/localization.h"

namespace game::StringExtensions {

std::string LocalizedString(std::string_view key) {
  const auto localization = Localization::OfGame();
  // Until that component has woken, the key stands in for its text.
  return localization ? (*localization)[key] : std::string(key);
}

std::string Colorize(std::string_view text, engine::Color color) {
  return engine::Format("<color=#{0}>{1}</color>", color.HexRgba(), text);
}

}  // namespace game::StringExtensions
