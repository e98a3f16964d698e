/*
 * Exact reads are built on Read, which may deliver less than asked, by repeating it until the
 * buffer is full or the source ends.
 */
#include "backend/utility/stream.h"

#include <algorithm>

#include "backend/utility/errors.h"

namespace zarvo::common::utility {

void Stream::ReadFully(std::span<std::uint8_t> buffer) {
  while (!buffer.empty()) {
    const std::size_t count = Read(buffer);
    if (count == 0) throw EndOfStreamError();
    buffer = buffer.subspan(count);
  }
}

Bytes Stream::ReadExactly(std::size_t count) {
  constexpr std::size_t BlockSize = 1 << 16;
  Bytes bytes;
  while (bytes.size() < count) {
    const std::size_t filled = bytes.size();
    // Grows by at most 64 KiB before reading, so a claimed length of 1 GiB with ten bytes behind
    // it costs one block and then throws.
    bytes.resize(filled + std::min(BlockSize, count - filled));
    ReadFully(std::span(bytes).subspan(filled));
  }
  return bytes;
}

std::size_t MemoryStream::Read(std::span<std::uint8_t> buffer) {
  const std::size_t count = std::min(buffer.size(), rest.size());
  std::ranges::copy(rest.first(count), buffer.begin());
  rest = rest.subspan(count);
  return count;
}

}  // namespace zarvo::common::utility
