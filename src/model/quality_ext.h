#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/content/quality.h"

namespace game::QualityExt {

/// Nothing for a value that is no rarity.
inline std::optional<std::string> ToString(Quality quality) {
  if (quality < Quality::Common || quality >= Quality::Invalid) return std::nullopt;
  return engine::EnumName(quality);
}

/// `Invalid` unless the text is a rarity's name, case and all.
inline Quality FromString(std::string_view raw) {
  const Quality quality = engine::ParseEnum<Quality>(raw).value_or(Quality::Invalid);
  return ToString(quality) == raw ? quality : Quality::Invalid;
}

}  // namespace game::QualityExt
