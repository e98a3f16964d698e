#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "backend/utility/stream.h"

// The form of the library's binary files. Integers are little-endian. A string is its UTF-8 byte count in groups of
// seven bits, lowest first, and then the bytes.

namespace zarvo::common::utility {

class BinaryWriter {
 public:
  void WriteInt32(std::int32_t value) { WriteInteger(value, sizeof value); }
  void WriteInt64(std::int64_t value) { WriteInteger(value, sizeof value); }
  void WriteCount(std::size_t count);
  void WriteString(std::string_view text);
  void WriteBytes(ByteView run) { bytes.insert(bytes.end(), run.begin(), run.end()); }

  const Bytes& Written() const { return bytes; }

 private:
  void WriteInteger(std::uint64_t value, std::size_t size);

  Bytes bytes;
};

/// Throws `platform::IoError` for input that is cut short or malformed.
class BinaryReader {
 public:
  explicit BinaryReader(Stream& stream) : stream(stream) {}

  std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadInteger(sizeof(std::int32_t))); }
  std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadInteger(sizeof(std::int64_t))); }
  /// A 32-bit integer that must not be negative.
  std::size_t ReadCount();
  std::string ReadString();
  Bytes ReadBytes(std::size_t count) { return stream.ReadExactly(count); }

 private:
  std::uint64_t ReadInteger(std::size_t size);

  Stream& stream;
};

}  // namespace zarvo::common::utility
