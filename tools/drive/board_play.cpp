/*
 * Turns text into boards and boards into text, and plays chains by moving the pointer as a player
 * would. PossibleChains proposes chains without changing the board, and DragChain draws one
 * through HoldChain, which by itself leaves the pointer down. On a bare board, EndTurn follows a
 * drag to finish the turn before the next one. Waits that run out end in driver::Stuck, thrown by
 * Await.
 */
#include "drive/board_play.h"

#include <algorithm>
#include <cctype>

#include "board/objects/block.h"
#include "board/objects/stone.h"
#include "driver/driver.h"
#include "engine/data/data.h"
#include "engine/render/camera.h"
#include "foundation/content/board_drawing.h"
#include "foundation/content/content_manager.h"
#include "foundation/content/island_assets.h"

namespace drive {

using namespace game;

namespace {

/// Not every frame has a fixed step, in which the board reads the pointer; any two have.
constexpr int FramesToBeSeen = 2;

void Await(const std::function<bool()>& condition, const std::string& what) {
  if (!driver::StepUntil(condition)) throw driver::Stuck(what);
}

char Letter(const Tile& tile) {
  // The level is the index into the string, so it must stay within 0 to 7; level 3 gives '3'.
  if (const auto block = tile.stone.As<Block>()) return "#1234567"[block->Level()];
  if (!tile.stone) return '_';
  if (!StoneColorExt::IsSingle(tile.GetColor())) return '*';
  // The colour's number picks the letter, with a blank at 0: 1 gives 'b' and 4 gives 'y', or 'Y'
  // on a special tile.
  const char letter = " bgrypo"[StoneColorExt::ToInt(tile.GetColor())];
  return tile.IsSpecial() ? static_cast<char>(std::toupper(letter)) : letter;
}

// Adds one random fitting neighbour at a time and never backtracks, so it stops at the first dead
// end, which may be short of the longest chain. With no fitting neighbour, the start cell comes
// back alone.
Cells RandomWalk(const Board& board, const Tile& start, engine::RandomSource& random) {
  Cells cells{start.coord};
  bool hasSpecial = start.IsSpecial();
  StoneColor color = start.GetColor();
  while (true) {
    std::vector<const Tile*> steps;
    const Tile& last = *board.GetTile(cells.back());
    board.IterateSurroundingTilesWithWalls(&last, [&](const Tile& next, TileDirection) {
      const bool refused = hasSpecial && next.HasStoneOfType(StoneType::Converter);
      if (next.IsSelectable() && next.HasStoneOfColor(color) && !refused && !std::ranges::count(cells, next.coord))
        steps.push_back(&next);
      return true;
    });
    if (steps.empty()) return cells;
    const Tile& next = *steps[random.Range(0, static_cast<int>(steps.size()))];
    cells.push_back(next.coord);
    hasSpecial |= next.IsSpecial();
    // After a booster the start's colour counts again; after any other tile, that tile's own
    // colour decides what may follow.
    color = (next.IsBooster() ? start : next).GetColor();
  }
}

}  // namespace

LevelInfo LevelFromText(std::string_view drawing, StoneColor colors) {
  LevelInfo level;
  level.color = colors;
  ReadBoardDrawing(level, engine::Data::Scalar(std::string(drawing)), {});
  return level;
}

Board& BareBoard(const LevelInfo& level, const std::string& look) {
  Stone::LoadStoneMaterials();
  Board& board = engine::Object::Create("Board").Add<Board>();
  board.SetAssets(ContentManager::GetTemplate<IslandAssets>("IslandAssets" + look));
  board.CreateLevel(level);
  AwaitInput(board);
  return board;
}

std::string BoardText(const Board& board) {
  std::string text;
  // Rows count up from the bottom, so the text starts at the highest y; a board two rows high
  // gives row 1, '/', row 0.
  for (int y = board.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < board.Width(); ++x) text += Letter(*board.GetTile(x, y));
    if (y > 0) text += '/';
  }
  return text;
}

void AwaitInput(const Board& board) {
  Await([&] { return !board.Paused() && !board.Moving() && board.BoardInputEnabled(); }, "the board takes no input");
}

void HoldChain(const Board& board, const Cells& cells) {
  for (const IntPosition cell : cells) {
    const engine::Vec2 point = engine::Camera::MainView().WorldToScreen(board.GetTile(cell)->Host().Position());
    // Only a pointer that is up presses, so a second call while it is held extends the same chain.
    engine::Input::PointerHeld() ? driver::MoveTo(point) : driver::Press(point);
    driver::Step(FramesToBeSeen);
  }
}

void DragChain(const Board& board, const Cells& cells) {
  HoldChain(board, cells);
  driver::Release();
  driver::Step(FramesToBeSeen);
}

void EndTurn(Board& board) {
  const auto isLeaving = [](const auto& tile) {
    return tile->IsFlagged(BOFlags::MarkedForRemove) || tile->IsFlagged(BOFlags::Selected);
  };
  Await([&] { return std::ranges::none_of(board.Tiles(), isLeaving); }, "stones stay selected or half removed");
  // As long as the shortest fight, by the end of which broken blocks and walls are gone.
  driver::Wait(1);
  const engine::RoutineHandle turn = board.StartRoutine(board.UnpauseAfter(0.5f));
  Await([&] { return !turn.IsRunning(); }, "the turn does not end");
}

std::vector<Cells> PossibleChains(const Board& board, engine::RandomSource& random) {
  constexpr int WalksFromACell = 4;
  std::vector<Cells> chains;
  for (const auto& tile : board.Tiles()) {
    if (!tile->IsSelectable() || !tile->IsSelectableAsFirst()) continue;
    Cells longest;
    // One walk can get stuck early, so the longest of several is kept; lengths 2, 5, 3 and 4 leave
    // the 5.
    for (int i = 0; i < WalksFromACell; ++i)
      longest = std::ranges::max(longest, RandomWalk(board, *tile, random), {}, &Cells::size);
    if (std::ssize(longest) >= board.MinimumSelection()) chains.push_back(std::move(longest));
  }
  return chains;
}

}  // namespace drive
