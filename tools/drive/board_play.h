#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "engine/core/random.h"

/// Plays a board through the pointer. Cells count from the bottom left.
namespace drive {

using Cells = std::vector<game::IntPosition>;

// Boards as text: drawn as in docs/content.md, the top row first
game::LevelInfo LevelFromText(std::string_view drawing, game::StoneColor colors);
/// A board at rest with no game around it: its stones shrink away, and `EndTurn` stands in for the battle.
game::Board& BareBoard(const game::LevelInfo& level, const std::string& look = "Default");
/// A letter for each cell and "/" between the rows: a stone's colour, in capitals when it is special, or "*" when it
/// has several; a block's level, or "#" at level 0; "_" for nothing.
std::string BoardText(const game::Board& board);

// Drawing chains
/// Waits until the board takes input; throws `driver::Stuck`.
void AwaitInput(const game::Board& board);
/// Presses on the first cell, unless the pointer is down already, and slides over the others.
void HoldChain(const game::Board& board, const Cells& cells);
/// The same, and releases.
void DragChain(const game::Board& board, const Cells& cells);
/// Waits for the stones of a bare board to go, and plays the turn's end; throws `driver::Stuck`.
void EndTurn(game::Board& board);

/// A valid chain from each cell that starts one, found by random walks that go on until they are stuck.
std::vector<Cells> PossibleChains(const game::Board& board, engine::RandomSource& random);

}  // namespace drive
