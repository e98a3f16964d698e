/*
 * Converts colours to and from hexadecimal text, one byte per channel. Parsing works on views of
 * the caller's text and gathers all three channels before it touches the result.
 */
#include "backend/extensions/misc_extensions.h"

#include <charconv>

#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace zarvo::common::extensions {

bool TryParseHexToColor(std::string_view text, engine::Color& color) {
  // Set first, so that each early return below leaves white and not a half-read colour.
  color = engine::Color::White();
  text = engine::Trim(text, "#");
  std::uint8_t channels[3];
  for (std::uint8_t& channel : channels) {
    if (text.size() < 2) return false;
    const std::string_view digits = engine::Trim(text.substr(0, 2));
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), channel, 16);
    // Both tests are needed: from_chars reports success for "1G" after reading just the 1, and
    // only the end pointer shows the leftover.
    if (error != std::errc() || end != digits.data() + digits.size()) return false;
    text.remove_prefix(2);
  }
  color = engine::Color::Bytes(channels[0], channels[1], channels[2]);
  return true;
}

std::string ToHex(engine::Color color) {
  // Clamping keeps each channel within two digits: 1.5 becomes 255, or FF. Alpha is not written.
  const auto byte = [](float channel) { return engine::RoundToInt(engine::Clamp01(channel) * 255); };
  return engine::Format("#{0:X2}{1:X2}{2:X2}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace zarvo::common::extensions
