/*
 * Appends quads that cover a box with a sprite in different ways, and crops quads to a window.
 * Each function works out places in the box and matching shares of the sprite's uv, so that a part
 * of the box shows the right part of the picture. The functions only add to `quads`, except
 * `Crop`, which rewrites the whole list.
 */
#include "engine/render/sprite_mesh.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace engine {
namespace {

// Beyond this many tiles, a sprite whose texture does not repeat is stretched over the box as one
// quad.
constexpr float MaxTiles = 4096;

Box PartOf(const Box& whole, const Box& share) { return {PointIn(whole, share.min), PointIn(whole, share.max)}; }

/// Where the ray from the centre of the unit square leaves it.
Vec2 EdgePoint(float degrees) {
  const Vec2 direction = Direction(degrees);
  // Scales the direction until its larger part is 0.5. For (0.6, 0.8) the factor is 0.625, and the
  // point is (0.875, 1), on the top edge.
  return 0.5f + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

void AppendSliced(std::vector<Quad>& quads, const Sprite& sprite, const Box& box, float scale, bool fillCenter) {
  if (box.IsEmpty()) return;
  const Vec2 low(sprite.Border().left, sprite.Border().bottom);
  const Vec2 high(sprite.Border().right, sprite.Border().top);
  for (int axis : {0, 1}) {
    const float rim = low[axis] + high[axis];
    // Both axes share one scale, so the rim keeps its proportions. Rims of 30 and 30 at scale 1 in
    // a box 40 wide give 40 / 60, so each becomes 20 and the middle column vanishes. A rim of 0
    // never gets here, so nothing is divided by zero.
    if (rim * scale > box.Size()[axis]) scale = box.Size()[axis] / rim;
  }
  const Box& uv = sprite.Uv();
  const Vec2 places[] = {box.min, box.min + low * scale, box.max - high * scale, box.max};
  // The uv lines use the unscaled border, so a shrunken rim still shows all of its texels.
  const Vec2 uvs[] = {uv.min, PointIn(uv, low / sprite.Size()), PointIn(uv, 1.f - high / sprite.Size()), uv.max};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const Vec2* lines) {
        return Box{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      const bool center = row == 1 && column == 1;
      // Cells without area are left out: a sprite without a border yields just the centre quad, or
      // nothing when `fillCenter` is false.
      if (!cell(places).IsEmpty() && (fillCenter || !center)) quads.push_back(MakeQuad(cell(places), cell(uvs)));
    }
  }
}

void AppendTiled(std::vector<Quad>& quads, const Sprite& sprite, const Box& box, float scale) {
  if (box.IsEmpty() || scale <= 0) return;
  const Vec2 tile = sprite.Size() * scale;
  const Vec2 count = box.Size() / tile;
  if (sprite.GetTexture()->Repeats() || count.x * count.y > MaxTiles) {
    // A repeating texture does the tiling itself: a box 250 wide with tiles of 100 gets uv from 0
    // to 2.5. This spans the whole texture, not the sprite's own uv.
    quads.push_back(MakeQuad(box, sprite.GetTexture()->Repeats() ? Box{{0, 0}, count} : sprite.Uv()));
    return;
  }
  for (int row = 0; row < CeilToInt(count.y); ++row) {
    for (int column = 0; column < CeilToInt(count.x); ++column) {
      const Vec2 index(column, row);
      // Tiles start inside the box and can stick out only at the right and top. In a box 250 wide
      // with tiles of 100, the third is cut to 50 and shows the left half of the sprite.
      const Box place = Box{box.min + tile * index, box.min + tile * (index + 1.f)}.Intersection(box);
      quads.push_back(MakeQuad(place, PartOf(sprite.Uv(), {{0, 0}, place.Size() / tile})));
    }
  }
}

void AppendSector(std::vector<Quad>& quads, const Sprite& sprite, const Box& box, float startAngle, float sweep) {
  const auto vertex = [&](Vec2 share) { return Vertex{PointIn(box, share), PointIn(sprite.Uv(), share)}; };
  // A negative sweep covers the same angles from its lower end, and a sweep of 0 adds nothing.
  const float end = std::max(startAngle, startAngle + sweep);
  for (float from = std::min(startAngle, startAngle + sweep); from < end;) {
    // Pieces end at multiples of 45 degrees, so none cuts across a corner of the box. From 30 to
    // 100 gives 30 to 45, 45 to 90 and 90 to 100. Adding 1 after the floor moves on even when
    // `from` is itself a multiple.
    const float nextEighth = (std::floor(from / 45) + 1) * 45;
    const float to = std::min(nextEighth, end);
    quads.push_back({vertex(Vec2(0.5f)), vertex(EdgePoint(from)), vertex(EdgePoint(to)), vertex(EdgePoint(to))});
    from = to;
  }
}

void Crop(std::vector<Quad>& quads, const Box& window) {
  // Corners 0 and 2 are the bottom left and top right only in quads laid out as `MakeQuad` does,
  // so sectors do not fit here.
  const auto placeOf = [](const Quad& quad) { return Box{quad[0].position, quad[2].position}; };
  std::erase_if(quads, [&](const Quad& quad) { return placeOf(quad).Intersection(window).IsEmpty(); });
  for (Quad& quad : quads) {
    const Box whole = placeOf(quad);
    const Box kept = whole.Intersection(window);
    const Box share{(kept.min - whole.min) / whole.Size(), (kept.max - whole.min) / whole.Size()};
    // A quad from 0 to 100 kept up to 40 has a share from 0 to 0.4, and its uv is cut alike. The
    // first corner's colour is used for all four.
    quad = MakeQuad(kept, PartOf({quad[0].uv, quad[2].uv}, share), quad[0].color);
  }
}

}  // namespace engine
