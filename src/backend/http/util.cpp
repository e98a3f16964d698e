#include "backend/http/util.h"

#define ZLIB_CONST
#include <algorithm>
#include <array>
#include <memory>

#include <zlib.h>

#include "backend/http/http_exceptions.h"
#include "backend/utility/encoding.h"

namespace zarvo::common::http {

using utility::Encoding;

std::string Util::ContentAsString(ByteView bytes, const Headers& headers, int maxChars) {
  int total = 0;
  return ContentAsString(bytes, headers, maxChars, total);
}

std::string Util::ContentAsString(ByteView bytes, const Headers& headers, int maxChars, int& totalCharCount) {
  const Encoding* named = Encoding::Find(headers.ContentType()["charset"]);
  std::string text = (named ? *named : Encoding::Utf8()).GetString(bytes);
  totalCharCount = static_cast<int>(engine::Utf8Length(text));
  if (maxChars < totalCharCount) text.resize(engine::Utf8Prefix(text, std::max(maxChars, 0)).size());
  return text;
}

Bytes Util::UnZip(ByteView bytes, std::size_t limit) {
  constexpr int GzipWrapper = 16;
  z_stream stream{.next_in = bytes.data(), .avail_in = static_cast<uInt>(bytes.size())};
  if (inflateInit2(&stream, MAX_WBITS + GzipWrapper) != Z_OK) throw HTTPException("Could not start decompressing");
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> ending(&stream, inflateEnd);

  Bytes unpacked;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    std::array<std::uint8_t, 1024> block;
    stream.next_out = block.data();
    stream.avail_out = block.size();
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END)
      throw HTTPException(stream.msg ? stream.msg : "Incomplete gzip stream");
    if (stream.total_out > limit) throw HTTPException("The response is too large");
    unpacked.insert(unpacked.end(), block.data(), stream.next_out);
  }
  return unpacked;
}

int Util::ConvertTimeoutToMilliseconds(float seconds) {
  if (!(seconds > 0)) return 0;
  return static_cast<int>(std::clamp<double>(seconds * 1000, 1, std::numeric_limits<int>::max()));
}

ResponseCategory Util::GetResponseCategory(int status) {
  return status >= 100 && status < 600 ? static_cast<ResponseCategory>(status / 100) : ResponseCategory::Unknown;
}

}  // namespace zarvo::common::http
