#pragma once

#include <deque>
#include <mutex>

#include "backend/http/response.h"
#include "backend/utility/stream.h"

namespace zarvo::common::http {

/// Reads one HTTP/1.1 response. Without a length or chunks, its body is empty.
class SocketsResponse final : public Response {
 public:
  /// For the status line, the headers and the trailer together.
  static constexpr std::size_t MaxHeaderSize = 64 << 10;

  /// Throws for a response that is malformed, cut short or too large. That to a HEAD request has no body.
  void ReadFromStream(utility::Stream& stream, bool ignoreContentMd5, bool headersOnly = false);
  /// Lets another thread take the oldest chunk out of the body while that is read. None is given of a packed body.
  std::optional<Bytes> TakeChunk();

 private:
  void ReadStatusLine(utility::Stream& stream);
  void ReadHeaders(utility::Stream& stream);
  void ReadChunkedBody(utility::Stream& stream);
  void ReadSizedBody(utility::Stream& stream, bool ignoreContentMd5);
  bool IsGzip() const;

  std::size_t headerBudget = MaxHeaderSize;
  std::mutex chunksLock;
  std::deque<Bytes> chunks;
  bool chunksCanBeTaken = false;
};

}  // namespace zarvo::common::http
