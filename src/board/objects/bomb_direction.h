/*
 * Defines the three shapes that a bomb's blast can take.
 */
#pragma once

#include "engine/core/enum.h"

namespace game {

enum class BombDirection { Horizontal, Vertical, Around };
ENGINE_ENUM(BombDirection, Horizontal, Vertical, Around)

}  // namespace game
