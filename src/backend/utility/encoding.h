#pragma once

#include "backend/utility/types.h"

namespace zarvo::common::utility {

/// How characters are laid out as bytes. Texts in memory are always UTF-8.
class Encoding {
 public:
  virtual ~Encoding() = default;

  /// Writes no byte-order mark.
  virtual Bytes GetBytes(std::string_view text) const = 0;
  /// What is malformed reads as U+FFFD.
  virtual std::string GetString(ByteView bytes) const = 0;

  static const Encoding& Utf8();
  /// Null for a name that is not known.
  static const Encoding* Find(std::string_view name);
};

/// One byte to a character: the low eight bits of its code. It reads as ISO-8859-1 does.
class ASCIIEncoding final : public Encoding {
 public:
  static const ASCIIEncoding& ASCII();

  Bytes GetBytes(std::string_view text) const override;
  std::string GetString(ByteView bytes) const override;
};

}  // namespace zarvo::common::utility
