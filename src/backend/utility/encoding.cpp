/*
 * Texts in memory are converted to and from bytes by two stateless encodings, each a shared
 * instance that is never destroyed. Callers name one directly or look it up with Find.
 */
#include "backend/utility/encoding.h"

#include "engine/core/strings.h"

namespace zarvo::common::utility {
namespace {

class Utf8Encoding final : public Encoding {
 public:
  Bytes GetBytes(std::string_view text) const override { return {text.begin(), text.end()}; }

  std::string GetString(ByteView bytes) const override {
    std::string text;
    // Decoding and re-encoding character by character, rather than copying, is what replaces
    // malformed input.
    for (std::string_view rest = AsText(bytes); !rest.empty();) engine::AppendUtf8(text, engine::TakeCharacter(rest));
    return text;
  }
};

}  // namespace

const Encoding& Encoding::Utf8() {
  [[clang::no_destroy]] static const Utf8Encoding encoding;
  return encoding;
}

const Encoding* Encoding::Find(std::string_view name) {
  if (engine::EqualsIgnoreCase(name, "utf-8")) return &Utf8();
  for (const std::string_view known : {"iso-8859-1", "latin1", "us-ascii", "ascii"}) {
    if (engine::EqualsIgnoreCase(name, known)) return &ASCIIEncoding::ASCII();
  }
  return nullptr;
}

const ASCIIEncoding& ASCIIEncoding::ASCII() {
  [[clang::no_destroy]] static const ASCIIEncoding encoding;
  return encoding;
}

// Codes above 255 lose their upper bits: "€", U+20AC, becomes the byte 0xAC and reads back as
// U+00AC.
Bytes ASCIIEncoding::GetBytes(std::string_view text) const {
  Bytes bytes;
  while (!text.empty()) bytes.push_back(static_cast<std::uint8_t>(engine::TakeCharacter(text)));
  return bytes;
}

std::string ASCIIEncoding::GetString(ByteView bytes) const {
  std::string text;
  // The byte is itself the character code, so 0xE9 becomes "é", two bytes in UTF-8.
  for (const std::uint8_t byte : bytes) engine::AppendUtf8(text, byte);
  return text;
}

}  // namespace zarvo::common::utility
