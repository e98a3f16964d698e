#pragma once

#include "engine/scene/component.h"

namespace game {

// SEAM
class AttributePresenter : public engine::Component {};

}  // namespace game
