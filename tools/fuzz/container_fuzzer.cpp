// Feeds arbitrary bytes to the readers of the backend library's files: the hashed container and the cache's headers.

#include <cstdlib>

#include "backend/http/headers.h"
#include "backend/utility/binary_io.h"
#include "backend/utility/file_util.h"
#include "engine/core/log.h"

using namespace zarvo::common;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t ContainerOverhead = 28;
  engine::SetLogEcho(false);
  for (const std::string_view secret : {"", "secret"}) {
    utility::MemoryStream stream({data, size});
    const std::optional<Bytes> content = utility::FileUtil::TryLoadStream(stream, secret);
    if (content && content->size() + ContainerOverhead > size) std::abort();
  }

  utility::MemoryStream stream({data, size});
  utility::BinaryReader reader(stream);
  try {
    http::Headers().ReadFrom(reader);
  } catch (const platform::IoError&) {
    // Refusing is right; crashing, or taking memory on a length's word, is not.
  }
  return 0;
}
