#pragma once

#include "engine/core/math.h"

namespace engine {
class Fields;
}

namespace game {

class GlyphBuffers;

/// A highlight that runs through a text, swelling the characters and leaving them in another colour.
struct HighlightSweep {
  float magnitud = 0.25f;
  float range = 2;
  engine::Color beforeColor = engine::Color::Clear();
  engine::Color highlightColor = engine::Color::Clear();
  engine::Color afterColor = engine::Color::Clear();

 protected:
  void BindSweep(engine::Fields& fields);
  void Highlight(GlyphBuffers& glyphs, float t, int charIndex, int vertexIndex) const;

  float length = 0;
};

}  // namespace game
