#pragma once

#include <vector>

#include "engine/render/quad.h"
#include "engine/render/sprite.h"

namespace engine {

// Ways to cover a box with a sprite. `scale` is the box's units to a screen unit.

/// Keeps the sprite's border and stretches what lies between. A border too large for the box shrinks evenly.
void AppendSliced(std::vector<Quad>& quads, const Sprite& sprite, const Box& box, float scale, bool fillCenter = true);

/// Repeats the sprite from the box's bottom left corner.
void AppendTiled(std::vector<Quad>& quads, const Sprite& sprite, const Box& box, float scale);

/// The part of the stretched sprite that a hand around its centre sweeps, from `startAngle` through `sweep` degrees.
void AppendSector(std::vector<Quad>& quads, const Sprite& sprite, const Box& box, float startAngle, float sweep);

/// Cuts upright quads down to `window`, and drops those outside it.
void Crop(std::vector<Quad>& quads, const Box& window);

}  // namespace engine
