/*
 * Unpacks a gzip stream held in memory, block by block, so that the size limit is checked as the
 * data grows.
 */
#include "platform/gzip.h"

#define ZLIB_CONST
#include <array>
#include <memory>

#include <zlib.h>

namespace platform {

Bytes Gunzip(ByteView packed, std::size_t limit) {
  // Added to the window bits, this makes zlib expect a gzip header and trailer instead of its own.
  constexpr int GzipWrapper = 16;
  z_stream stream{.next_in = packed.data(), .avail_in = static_cast<uInt>(packed.size())};
  if (inflateInit2(&stream, MAX_WBITS + GzipWrapper) != Z_OK) throw IoError("Could not start unpacking");
  // Frees the state of zlib on every way out, the throws below included.
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> ending(&stream, inflateEnd);

  Bytes unpacked;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    std::array<std::uint8_t, 1024> block;
    stream.next_out = block.data();
    stream.avail_out = block.size();
    status = inflate(&stream, Z_NO_FLUSH);
    // Input that ends too early lands here as well: inflate can make no progress then and answers
    // Z_BUF_ERROR.
    if (status != Z_OK && status != Z_STREAM_END) throw IoError(stream.msg ? stream.msg : "Incomplete gzip stream");
    // Checked before the block is added, so the result never grows past the limit.
    if (stream.total_out > limit) throw IoError("The unpacked data is too large");
    unpacked.insert(unpacked.end(), block.data(), stream.next_out);
  }
  return unpacked;
}

}  // namespace platform
