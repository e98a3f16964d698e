/*
 * Sizes and places the sprite frame that encloses a board's grid, and recolours every sprite
 * renderer under a padding tile.
 */
#include "board/board_rim.h"

#include "board/tile.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(BoardRim);

void BoardRim::Bind(Fields& fields) {
  fields("frame", frame);
  fields("outside", outside);
}

void BoardRim::Surround(const Box& grid) {
  const Sprite& sprite = frame->GetSprite();
  const Sprite::Rim& border = sprite.Border();
  // Border widths are divided by the sprite's unit to match the grid's. With a 7 by 7 grid at 0,
  // borders of 1 and a central pivot, the frame measures 9 and sits at -1 + 4.5 = 3.5, the grid's
  // centre.
  const Vec2 before = Vec2(border.left, border.bottom) / sprite.Unit();
  const Vec2 after = Vec2(border.right, border.top) / sprite.Unit();
  frame->SetSize(grid.Size() + before + after);
  frame->Host().SetLocalPosition(grid.min - before + frame->Size() * sprite.Pivot());
}

Box BoardRim::WorldBox() const { return frame->WorldBox(); }

void BoardRim::Quieten(Tile& tile) const {
  for (const Ref<SpriteRenderer>& renderer : tile.Host().GetAllInChildren<SpriteRenderer>())
    renderer->SetColor(outside);
}

}  // namespace game
