/*
 * Sizes and colours one character at a time from its place in a Sweep, over a length that the
 * owner must set beforehand.
 */
#include "effects/text/highlight_sweep.h"

#include "effects/text/glyph_buffers.h"
#include "effects/text/sweep.h"
#include "engine/scene/fields.h"

namespace game {

using namespace engine;

void HighlightSweep::BindSweep(Fields& fields) {
  fields("magnitud", magnitud);
  fields("range", range);
  fields("beforeColor", beforeColor);
  fields("highlightColor", highlightColor);
  fields("afterColor", afterColor);
}

void HighlightSweep::Highlight(GlyphBuffers& glyphs, float t, int charIndex, int vertexIndex) const {
  const Sweep sweep(t, length, range, charIndex);
  glyphs.ScaleChar(vertexIndex, glyphs.GetCharCenter(vertexIndex), magnitud * (1 - sweep.Distance()));
  // Progress is 0 at the leading edge, which gives highlightColor; at the window's centre it is
  // 0.5, already halfway to afterColor.
  glyphs.SetCharColor(vertexIndex, sweep.IsAhead() ? beforeColor : Lerp(highlightColor, afterColor, sweep.Progress()));
}

}  // namespace game
