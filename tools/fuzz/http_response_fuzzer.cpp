// Feeds arbitrary bytes to the sockets transport's response parser, and what it accepts to those who read responses.

#include <cstdlib>

#include "backend/http/sockets/sockets_response.h"
#include "backend/utility/binary_io.h"
#include "engine/core/log.h"

using namespace zarvo::common;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::SetLogEcho(false);
  utility::MemoryStream stream({data, size});
  http::SocketsResponse response;
  try {
    response.ReadFromStream(stream, size % 2 == 0);
  } catch (const std::runtime_error&) {
    return 0;
  }
  response.AsString();
  response.headers.GetDate("Retry-After", true);

  // The disk cache must get back the headers that it stores.
  utility::BinaryWriter writer;
  response.headers.WriteTo(writer);
  utility::MemoryStream stored(writer.Written());
  utility::BinaryReader reader(stored);
  http::Headers restored;
  restored.ReadFrom(reader);
  if (restored.ToPairs() != response.headers.ToPairs()) std::abort();
  return 0;
}
