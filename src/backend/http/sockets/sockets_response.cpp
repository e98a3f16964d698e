#include "backend/http/sockets/sockets_response.h"

#include <charconv>

#include "backend/http/http_exceptions.h"
#include "backend/http/http_status.h"
#include "backend/utility/checksum.h"
#include "backend/utility/logger.h"

namespace zarvo::common::http {
namespace {

using engine::Trim;
using utility::Stream;

constexpr Logger logger{"SocketsResponse"};
constexpr std::size_t MaxChunkSizeLine = 64;
/// Each costs memory beyond its bytes.
constexpr std::size_t MaxChunkCount = 1 << 20;

[[noreturn]] void FailTooLarge() { throw HTTPException("The response is too large"); }

/// Takes the line's length from `budget`. A line that the stream's end cuts is an error, lest half a response pass for
/// a whole one.
std::string ReadHeaderLine(Stream& stream, std::size_t& budget) {
  Bytes line;
  for (std::uint8_t byte = 0; byte != '\n'; --budget) {
    if (budget == 0) FailTooLarge();
    stream.ReadFully({&byte, 1});
    if (byte != '\r') line.push_back(byte);
  }
  return std::string(Trim(utility::ASCIIEncoding::ASCII().GetString(line)));
}

std::size_t ReadChunkSize(Stream& stream) {
  std::size_t budget = MaxChunkSizeLine;
  const std::string line = ReadHeaderLine(stream, budget);
  std::uint32_t size = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), size, 16);
  if (error != std::errc() || end != line.data() + line.size()) throw HTTPException("Invalid chunk size in response");
  return size;
}

}  // namespace

void SocketsResponse::ReadFromStream(Stream& stream, bool ignoreContentMd5, bool headersOnly) {
  headerBudget = MaxHeaderSize;
  headers.Clear();
  bytes.clear();
  ReadStatusLine(stream);
  ReadHeaders(stream);
  // These may state the length of a body that they never carry.
  if (headersOnly || status == HTTPStatus::NO_CONTENT || status == HTTPStatus::NOT_MODIFIED) return;
  if (headers["Transfer-Encoding"] == "chunked") {
    ReadChunkedBody(stream);
  } else {
    ReadSizedBody(stream, ignoreContentMd5);
  }
  if (!bytes.empty() && IsGzip()) bytes = Util::UnZip(bytes);
}

std::optional<Bytes> SocketsResponse::TakeChunk() {
  const std::scoped_lock guard(chunksLock);
  if (!chunksCanBeTaken || chunks.empty()) return std::nullopt;
  Bytes oldest = std::move(chunks.front());
  chunks.pop_front();
  return oldest;
}

void SocketsResponse::ReadStatusLine(Stream& stream) {
  const std::vector<std::string> fields = engine::Split(ReadHeaderLine(stream, headerBudget), ' ');
  const std::optional<int> code = fields.size() < 2 ? std::nullopt : engine::ParseInt(fields[1]);
  if (!code) throw HTTPException("Bad Status Code in response");
  status = *code;
  message = engine::Join(std::span(fields).subspan(2), " ");
}

void SocketsResponse::ReadHeaders(Stream& stream) {
  for (std::string line; !(line = ReadHeaderLine(stream, headerBudget)).empty();) {
    const std::size_t colon = line.find(':');
    if (colon == line.npos) throw HTTPException("Invalid header in response");
    headers.Add(Trim(line.substr(0, colon)), line.substr(colon + 1));
  }
}

void SocketsResponse::ReadChunkedBody(Stream& stream) {
  constexpr std::size_t LineEndSize = 2;
  const bool isPacked = IsGzip();
  for (std::size_t total = 0, count = 0; const std::size_t size = ReadChunkSize(stream);) {
    total += size;
    if (total > Util::MaxBodySize || ++count > MaxChunkCount) FailTooLarge();
    Bytes chunk = stream.ReadExactly(size);
    stream.ReadExactly(LineEndSize);
    const std::scoped_lock guard(chunksLock);
    chunksCanBeTaken = !isPacked;
    chunks.push_back(std::move(chunk));
  }
  ReadHeaders(stream);
  const std::scoped_lock guard(chunksLock);
  for (const Bytes& chunk : std::exchange(chunks, {})) bytes.insert(bytes.end(), chunk.begin(), chunk.end());
}

void SocketsResponse::ReadSizedBody(Stream& stream, bool ignoreContentMd5) {
  constexpr char Mismatch[] = "Content-MD5 digest mismatch. Data is corrupted.";
  const std::int64_t length = headers.GetInteger("Content-Length", 0);
  if (length < 1) return;
  if (std::cmp_greater(length, Util::MaxBodySize)) FailTooLarge();
  bytes = stream.ReadExactly(length);
  if (!headers.Contains("Content-MD5") ||
      headers["Content-MD5"] == engine::ToBase64(utility::Checksum::ComputeMD5(bytes)))
    return;
  if (!ignoreContentMd5) throw HTTPException(Mismatch);
  logger.LogWarning(Mismatch);
}

bool SocketsResponse::IsGzip() const { return engine::Contains(headers["Content-Encoding"], "gzip"); }

}  // namespace zarvo::common::http
