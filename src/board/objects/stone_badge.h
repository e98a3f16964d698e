#pragma once

#include "engine/render/sprite_renderer.h"

namespace game {

/// Keeps a sprite that is laid over a stone's as high and as faint as that one, wherever the stone goes.
class StoneBadge : public engine::Component {
 private:
  void LateUpdate() override;
};

}  // namespace game
