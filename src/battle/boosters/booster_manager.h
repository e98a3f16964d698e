#pragma once

#include "engine/scene/component.h"

namespace game {

// SEAM
class BoosterManager : public engine::Component {};

}  // namespace game
