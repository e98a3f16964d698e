#pragma once

#include <algorithm>

#include "board/objects/stone.h"
#include "board/tile_generator.h"
#include "drive/board_play.h"
#include "engine/core/strings.h"
#include "support/support.h"

namespace test {

using drive::Cells;
using game::BOFlags;
using game::StoneColor;
using game::StoneType;

/// A bare board, drawn with "/" between its rows, and a count of its events. New stones are orange unless told
/// otherwise, so that they stand out.
struct Table : engine::Tracked {
  explicit Table(std::string drawing, StoneColor colors = StoneColor::Orange) : board(Build(drawing, colors)) {
    board.OnTileSelected.Listen(this, [this] { ++charge; });
    board.OnTileDeselected.Listen(this, [this] { --charge; });
    board.OnStoppedSelection.Listen(this, [this](int num, int nstatic) { released = {num, nstatic}; });
    board.OnStoneToBeDestroyed.Listen(this, [this](const game::Stone& stone) {
      ++pending;
      removed.push_back(stone.tile->coord);
    });
    board.OnObjectDestroyed.Listen(this, [this](const game::BoardObject& object) {
      object.IsFlagged(BOFlags::Block) ? ++blocksBroken : --pending;
    });
    board.OnCurrentTurnEnded.Listen(this, [this] { ++turns; });
  }
  ~Table() override { board.Host().DestroyImmediately(); }

  static game::Board& Build(std::string drawing, StoneColor colors) {
    std::ranges::replace(drawing, '/', '\n');
    return drive::BareBoard(drive::LevelFromText(drawing, colors));
  }

  game::Tile& At(int x, int y) const { return *board.GetTile(x, y); }
  std::string Text() const { return drive::BoardText(board); }
  void Put(int x, int y, StoneType type) const {
    At(x, y).stone->Remove(game::RMFlags::Immediately, -1);
    game::TileGenerator::NewStone(At(x, y), type, StoneColor::Red, StoneColor::Red);
  }

  void Hold(const Cells& cells) const { drive::HoldChain(board, cells); }
  /// Releases the chain and gives the board as it is before the refill.
  std::string Clear(const Cells& cells) const {
    drive::DragChain(board, cells);
    Wait(1.6f);
    return Text();
  }
  /// Plays a whole turn.
  std::string Play(const Cells& cells) const {
    drive::DragChain(board, cells);
    drive::EndTurn(board);
    return Text();
  }

  game::Board& board;
  /// What the heroes would have counted.
  int charge = 0;
  int pending = 0;
  int blocksBroken = 0;
  int turns = 0;
  std::pair<int, int> released;
  Cells removed;
};

inline const Cells BottomRow{{0, 0}, {1, 0}, {2, 0}};

}  // namespace test
