#pragma once

#include "model/fwd.h"
#include "platform/files.h"

// The bytes of a saved player. Reading throws `platform::object_graph::DecodeError`, and runs no post-load step.

namespace game::model::PlayerFile {

platform::Bytes Encode(const Player& player);
Shared<Player> Decode(platform::ByteView bytes);
/// Decodes and encodes again, keeping every value.
platform::Bytes Resave(platform::ByteView bytes);

/// Gives the classes of the first versions their present library name.
void RepairLibraryName(platform::Bytes& bytes);

}  // namespace game::model::PlayerFile
