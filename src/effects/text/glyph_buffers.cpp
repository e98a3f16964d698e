/*
 * Holds a rest pose, a written pose and colours for a label's vertices. `Load` fills all three
 * from a rebuilt mesh; `Rewrite` lets a step change the written pose and colours, then copies them
 * to the mesh. The written pose is not reset between steps, so a character that is not written
 * keeps its last shape.
 */
#include "effects/text/glyph_buffers.h"

#include "engine/text/label.h"

namespace game {

using namespace engine;

// Averages the rest corners, so the centre stays put however far the character has been moved.
Vec2 GlyphBuffers::GetCharCenter(int vertexIndex) const {
  Vec2 sum;
  for (int v = vertexIndex; v < vertexIndex + Corners; ++v) sum += vertOrigin.at(v);
  return sum / float{Corners};
}

void GlyphBuffers::SetCharPosition(int vertexIndex, Vec2 offset, bool stackEffect) {
  // When stacking, source and target are the same array. That works because each corner reads only
  // itself.
  const std::vector<Vec2>& stackedArray = stackEffect ? vertNew : vertOrigin;
  for (int v = vertexIndex; v < vertexIndex + Corners; ++v) vertNew.at(v) = stackedArray.at(v) + offset;
}

// A corner at (3, 4) from the pivot is 5 away; a `scale` of 1 makes it 6 away, at (3.6, 4.8).
void GlyphBuffers::ScaleChar(int vertexIndex, Vec2 pivot, float scale, bool stackEffect) {
  const std::vector<Vec2>& stackedArray = stackEffect ? vertNew : vertOrigin;
  for (int v = vertexIndex; v < vertexIndex + Corners; ++v)
    vertNew.at(v) = stackedArray.at(v) + Normalized(stackedArray.at(v) - pivot) * scale;
}

void GlyphBuffers::FlattenChar(int vertexIndex, float share) {
  // Starts from the rest pose, or the shares of successive steps would add up.
  SetCharPosition(vertexIndex, {});
  // Corners 0 and 3 are the bottom ones, 1 and 2 those above them. A `share` of 0 leaves full
  // height, 1 a flat line.
  vertNew.at(vertexIndex + 1) = Lerp(vertNew.at(vertexIndex + 1), vertNew.at(vertexIndex), share);
  vertNew.at(vertexIndex + 2) = Lerp(vertNew.at(vertexIndex + 2), vertNew.at(vertexIndex + 3), share);
}

void GlyphBuffers::SetCharColor(int vertexIndex, Color color) {
  for (int v = vertexIndex; v < vertexIndex + Corners; ++v) colors.at(v) = Color32::From(color);
}

void GlyphBuffers::Load(Label& label) {
  const TextMesh& mesh = label.RebuildMesh();
  vertNew = vertOrigin = mesh.positions;
  colors = mesh.colors;
}

void GlyphBuffers::Rewrite(Label& label, const CharacterStep& step) {
  // The text may have been replaced while its effect ran.
  if (label.Mesh().positions.size() != vertOrigin.size()) Load(label);
  TextMesh& mesh = label.Mesh();
  for (int index = 0; index < std::ssize(mesh.characters); ++index) {
    // Characters that are not visible are passed over but still counted, so `charIndex` remains
    // the place in the text.
    if (mesh.characters[index].isVisible) step(index, mesh.characters[index].vertexIndex);
  }
  mesh.positions = vertNew;
  mesh.colors = colors;
}

}  // namespace game
