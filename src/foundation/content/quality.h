#pragma once

#include "engine/core/enum.h"

namespace game {

/// A card's rarity; its number is the column of the upgrade tables.
enum class Quality { Common, Rare, Epic, Legendary, Invalid };
ENGINE_ENUM(Quality, Common, Rare, Epic, Legendary, Invalid)

}  // namespace game
