#pragma once

#include "board/objects/blast_stone.h"
#include "board/objects/bomb_direction.h"

namespace game {

/// Blasts a line or a square around the end of its chain.
class BombStone : public BlastStone {
 public:
  /// The reach of the bomb that clears the board.
  static constexpr int AllWidth = 12;

  /// The reach, in cells.
  int width = 2;
  BombDirection direction = BombDirection::Horizontal;

  void Bind(engine::Fields& fields) override;
  BOFlags GetFlags() const override;
  BOFlags1 GetFlags1() const override { return width == AllWidth ? BOFlags1::DoNotShuffle : BOFlags1::None; }
  bool IsAllBomb() const { return direction == BombDirection::Around && width == AllWidth; }
  void ActivateLabel() override;

 private:
  engine::Routine OnSelected() override;
  Area AreaAround(IntPosition pos) const override;
  bool Multiplies() const override { return !IsAllBomb(); }
  void Hit(Tile& tile, int selectedIndex) override;
  void ShowBlast(IntPosition pos) override;
};

}  // namespace game
