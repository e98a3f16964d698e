#pragma once

#include "engine/ui/graphic.h"

namespace quenmark::core {

/// Takes touches and draws nothing.
class EmptyGraphic : public engine::Graphic {
 private:
  void Draw(engine::Painter&) const override {}
};

}  // namespace quenmark::core
