/*
 * Text is turned into bytes by the given encoding and then takes the same path as raw bytes. The
 * digest therefore depends on the encoding: "é" is two bytes in UTF-8 but one in ASCIIEncoding.
 * SHA-1 gives 20 bytes, MD5 16 and SHA-256 32.
 */
#pragma once

#include "backend/utility/encoding.h"
#include "platform/crypto.h"

namespace zarvo::common::utility {

/// Digests, as their raw bytes.
class Checksum {
 public:
  static Bytes ComputeSHA1(ByteView bytes) { return platform::Sha1(bytes); }
  static Bytes ComputeMD5(ByteView bytes) { return platform::Md5(bytes); }
  static Bytes ComputeSHA256(ByteView bytes) { return platform::Sha256(bytes); }

  static Bytes ComputeSHA1(std::string_view text, const Encoding& encoding = Encoding::Utf8()) {
    return ComputeSHA1(encoding.GetBytes(text));
  }
  static Bytes ComputeMD5(std::string_view text, const Encoding& encoding = Encoding::Utf8()) {
    return ComputeMD5(encoding.GetBytes(text));
  }
  static Bytes ComputeSHA256(std::string_view text, const Encoding& encoding = Encoding::Utf8()) {
    return ComputeSHA256(encoding.GetBytes(text));
  }
};

}  // namespace zarvo::common::utility
