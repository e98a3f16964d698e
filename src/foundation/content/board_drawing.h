#pragma once

#include "foundation/content/level_info.h"

namespace game {

/// Sets a level's size and cells from a board drawn as text, the top row first. Throws `engine::ContentError`.
void ReadBoardDrawing(LevelInfo& level, const engine::Data& drawing, const engine::Data& legend);

}  // namespace game
