/*
 * Wraps OpenSSL's random source and digests, throws when either is unavailable, and builds GUIDs
 * and hexadecimal text from bytes.
 */
#include "platform/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace platform {
namespace {

Bytes Digest(const EVP_MD* algorithm, ByteView bytes) {
  // The algorithm sets the length: 16 bytes for MD5, 20 for SHA-1 and 32 for SHA-256.
  Bytes digest(EVP_MD_get_size(algorithm));
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, algorithm, nullptr)) {
    throw std::runtime_error(std::string("The system does not offer ") + EVP_MD_get0_name(algorithm));
  }
  return digest;
}

}  // namespace

Bytes RandomBytes(std::size_t count) {
  Bytes bytes(count);
  if (RAND_bytes_ex(nullptr, bytes.data(), count, 0) != 1) throw std::runtime_error("The system has no random source");
  return bytes;
}

std::string NewGuid() {
  Bytes bytes = RandomBytes(16);
  // RFC 4122: version 4, variant 1.
  bytes[6] = (bytes[6] & 0x0f) | 0x40;
  // Keeps the low six bits and sets the top two to 10, so 0xff becomes 0xbf and the digit here is
  // 8, 9, a or b.
  bytes[8] = (bytes[8] & 0x3f) | 0x80;
  std::string text = ToHex(bytes);
  // The offsets count the dashes already inserted, so they must stay in ascending order.
  for (const std::size_t dash : {8, 13, 18, 23}) text.insert(dash, "-");
  return text;
}

Bytes Md5(ByteView bytes) { return Digest(EVP_md5(), bytes); }
Bytes Sha1(ByteView bytes) { return Digest(EVP_sha1(), bytes); }
Bytes Sha256(ByteView bytes) { return Digest(EVP_sha256(), bytes); }

std::string ToHex(ByteView bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

}  // namespace platform
