#include <cstdlib>

#include "model/save/player_file.h"
#include "platform/build_info.h"
#include "platform/object_graph/wire.h"

bool platform::IsDebugBuild() { return false; }

/// Any bytes must either be refused with a `DecodeError`, or give a record whose own file reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using game::model::PlayerFile::Resave;
  platform::Bytes resaved;
  try {
    resaved = Resave({data, size});
  } catch (const platform::object_graph::DecodeError&) {
    return 0;
  }
  if (Resave(resaved) != resaved) std::abort();
  return 0;
}
