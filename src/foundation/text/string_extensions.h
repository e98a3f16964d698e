#pragma once

#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "engine/core/math.h"

namespace game::StringExtensions {

/// The key's text in the player's language, or the key itself when it has none.
std::string LocalizedString(std::string_view key);

/// That text with its placeholders filled.
std::string LocalizedFormat(std::string_view key, const auto&... arguments) {
  return engine::Format(LocalizedString(key), arguments...);
}

/// The text inside a colour tag.
std::string Colorize(std::string_view text, engine::Color color);

}  // namespace game::StringExtensions
