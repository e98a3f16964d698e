/*
 * Numbers and strings become bytes in a growing buffer, and are rebuilt from a Stream by the
 * mirror-image steps. Both directions rest on one integer routine each, with the lowest byte
 * first.
 */
#include "backend/utility/binary_io.h"

#include <utility>

namespace zarvo::common::utility {
namespace {

constexpr int GroupBits = 7;
constexpr unsigned MoreGroups = 1 << GroupBits;

}  // namespace

void BinaryWriter::WriteCount(std::size_t count) {
  if (!std::in_range<std::int32_t>(count)) throw platform::IoError("Too much to write");
  WriteInt32(static_cast<std::int32_t>(count));
}

void BinaryWriter::WriteString(std::string_view text) {
  std::size_t length = text.size();
  // The cast keeps the low eight bits, with the top one saying that more follows. A length of 300
  // gives 172, then 2.
  for (; length >= MoreGroups; length >>= GroupBits) bytes.push_back(static_cast<std::uint8_t>(length | MoreGroups));
  bytes.push_back(static_cast<std::uint8_t>(length));
  WriteBytes(AsBytes(text));
}

void BinaryWriter::WriteInteger(std::uint64_t value, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> 8 * i));
}

std::size_t BinaryReader::ReadCount() {
  const std::int32_t count = ReadInt32();
  if (count < 0) throw platform::IoError("Negative count");
  return count;
}

std::string BinaryReader::ReadString() {
  std::uint64_t length = 0;
  // Five groups at most, at shifts 0 to 28; a fifth that still announces more is malformed. Bytes
  // 172 and 2 give 44 + (2 << 7) = 300.
  for (int shift = 0; shift < 32; shift += GroupBits) {
    const std::uint64_t group = ReadInteger(1);
    length |= (group % MoreGroups) << shift;
    if (group < MoreGroups) return std::string(AsText(ReadBytes(length)));
  }
  throw platform::IoError("Malformed string length");
}

std::uint64_t BinaryReader::ReadInteger(std::size_t size) {
  std::uint8_t bytes[sizeof(std::uint64_t)];
  stream.ReadFully({bytes, size});
  std::uint64_t value = 0;
  // Widened before shifting, because an int cannot be shifted by 32 or more.
  for (std::size_t i = 0; i < size; ++i) value |= std::uint64_t{bytes[i]} << 8 * i;
  return value;
}

}  // namespace zarvo::common::utility
