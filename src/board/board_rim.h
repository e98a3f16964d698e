#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

class Tile;

/// The frame around a board's grid, and the quiet look of the tiles that pad it, so that the playable shape reads.
class BoardRim : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// Frames `grid`, a box in the board's space, with the frame's sliced border lying just outside it.
  void Surround(const engine::Box& grid);
  /// Draws a tile outside the grid, and what stands on it, in the outside's colour.
  void Quieten(Tile& tile) const;
  /// The frame with its border, in the world.
  engine::Box WorldBox() const;

 private:
  engine::Ref<engine::SpriteRenderer> frame;
  engine::Color outside;
};

}  // namespace game
