/*
 * Converts bytes to Base64 digits and back, shifting the input through a small bit accumulator in
 * both directions.
 */
#include "engine/core/base64.h"

#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string ToBase64(std::span<const std::uint8_t> bytes) {
  std::string text;
  unsigned pending = 0;
  int bits = 0;
  for (std::uint8_t byte : bytes) {
    pending = pending << 8 | byte;
    for (bits += 8; bits >= 6; bits -= 6) text += Alphabet[pending >> (bits - 6) & 0x3F];
  }
  // Left-over bits are filled up with zeros on the right: the byte 0xFF gives `/`, then 11 becomes
  // 110000, which is `w`, and padding makes it `/w==`.
  if (bits > 0) text += Alphabet[pending << (6 - bits) & 0x3F];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<Bytes> ParseBase64(std::string_view text) {
  std::string digits = Join(SplitWords(text), "");
  if (digits.size() % 4 != 0) return std::nullopt;
  // A third `=` stays in and fails the alphabet lookup below.
  for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

  Bytes bytes;
  unsigned pending = 0;
  int bits = 0;
  for (char digit : digits) {
    const std::size_t value = Alphabet.find(digit);
    if (value == Alphabet.npos) return std::nullopt;
    pending = pending << 6 | static_cast<unsigned>(value);
    // Bits that do not fill a last byte are dropped.
    for (bits += 6; bits >= 8; bits -= 8) bytes.push_back(static_cast<std::uint8_t>(pending >> (bits - 8)));
  }
  return bytes;
}

}  // namespace engine
