#pragma once

#include <span>

#include "engine/render/quad.h"
#include "engine/text/text_layout.h"

namespace engine {

class Painter;

/// Text that is ready to draw.
struct PosedText {
  const TextLayout& layout;
  const TextLayout::Arrangement& arrangement;
  const TextStyle& style;
  /// The painter's units to a unit of the arrangement.
  float unitScale;
  /// The visible characters, and for each where the corners of its ink have gone and what colour they have.
  std::span<const int> indices;
  std::span<const Quad> quads;
};

/// Draws all the shadows, then all the outlines, then the letters, so that no letter is cut by its neighbour's outline.
void DrawText(Painter& painter, const PosedText& text);

}  // namespace engine
