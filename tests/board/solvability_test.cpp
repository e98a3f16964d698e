/*
 * Checks that the board finds chains, makes one where there is none, and stays consistent through
 * long random play. The short tests read the search result, the hint on a stone or the log lines
 * of the remedies that the board tries. The random games seed both generators, then in each turn
 * meddle with the board, draw part of a chain that was found, end the turn and pass the board to
 * ExpectSound. A failing seed can thus be played again with the same choices.
 */
#include <set>

#include "foundation/content/content_manager.h"
#include "foundation/content/island_assets.h"
#include "foundation/core/mersenne_twister.h"
#include "table.h"

namespace test {
namespace {

using game::Board;

TEST(Search, MayBeginBesideItsStartAndHintsWhatItFound) {
  const Table table("y b g/r p y/r r b");
  Board::Chain match;
  ASSERT_TRUE(table.board.FindMatch(table.board.Tiles(), match));
  Cells cells;
  for (const auto& tile : match) cells.push_back(tile->coord);
  EXPECT_EQ(cells, (Cells{{0, 1}, {0, 0}, {1, 0}}));

  // The hint must come between 4.5 and 5.5 of idle time. Touching a tile outside the hinted chain
  // is enough to take it away.
  Wait(4.5f);
  EXPECT_EQ(table.At(0, 1).stone->State(), game::BOAnimState::Default);
  Wait(1);
  EXPECT_EQ(table.At(0, 1).stone->State(), game::BOAnimState::Hint);
  table.Hold({{2, 2}});
  EXPECT_EQ(table.At(0, 1).stone->State(), game::BOAnimState::Default);
}

TEST(Search, ListsChainsThatShareNoTile) {
  // The four b at the top and the three r at the bottom are the two chains; the two g that touch
  // are too few for the length of 3 asked for.
  const Table table("b b b b/y p g y/r r r g");
  EXPECT_EQ(table.board.FindMatchLists(table.board.Tiles(), 3).size(), 2u);
  Board::Chain longest;
  EXPECT_TRUE(table.board.FindLongestMatch(table.board.Tiles(), longest));
  EXPECT_GE(longest.Length(), 3);
}

TEST(Solvability, AChainIsMadeWhereThereIsNone) {
  // Each drawing lacks a chain in its own way, so the log tells which remedy was reached: loose
  // stones to begin with, then pairs that need a third, six cells all different, and two stones
  // cut off by blocks.
  const std::pair<const char*, const char*> cases[] = {
      {"r b r/g y g/r b r", "No Matches!"},
      {"r r b/b y y", "Try pair match by creating"},
      {"r b g/y p o", "Try magic match"},
      {"r 2 b/# # #", "Try removing blocks"},
  };
  for (const auto& [drawing, remedy] : cases) {
    LogCapture log;
    const Table table(drawing);
    EXPECT_TRUE(StepUntil([&] { return table.board.HasMatches(); }, 5)) << drawing;
    // At least one, since a remedy may be tried more than once before a chain appears.
    EXPECT_GE(log.Count(remedy), 1) << drawing;
  }
}

TEST(Solvability, AHopelessBoardGivesUpOnce) {
  LogCapture log;
  Board& board = engine::Object::Create("Board").Add<Board>();
  board.SetAssets(game::ContentManager::GetTemplate<game::IslandAssets>("IslandAssetsIce"));
  // Two stones can make no chain however they are shuffled.
  board.CreateLevel(drive::LevelFromText("r # b\n# 3 #", StoneColor::Red));
  Wait(3);
  EXPECT_TRUE(board.Paused());
  EXPECT_EQ(log.Count("ShuffleTiles()"), 8);
  // Exactly one abort within the wait shows that the paused board does not start over.
  EXPECT_EQ(log.Count("Aborting."), 1);
}

// A fatal assertion leaves just this helper, so the caller has to wrap the call to stop its own
// test as well.
void ExpectSound(const Board& board) {
  std::set<const game::BoardObject*> seen;
  for (const auto& tile : board.Tiles()) {
    // A block that was just broken may still lie below a new stone, unseen.
    const auto isSeen = [](const auto& object) { return static_cast<bool>(object->Renderer()->GetSprite()); };
    ASSERT_LE(std::ranges::count_if(tile->Host().GetAllInChildren<game::BoardObject>(), isSeen), 1);
    if (!tile->stone) continue;
    // The insertion fails if two tiles claim the same stone.
    ASSERT_TRUE(seen.insert(tile->stone.Get()).second);
    // Tile and stone must point at each other, and no mark of the last chain may be left on the
    // stone or on the tile's sprite.
    ASSERT_EQ(tile->stone->tile, tile);
    ASSERT_FALSE(HasAny(tile->stone->Flags(), BOFlags::Selected | BOFlags::MarkedForRemove | BOFlags::Destroyed));
    ASSERT_FALSE(tile->AnimSprite()->GetSprite() == engine::Sprite::Named("selected"));
  }
}

/// Does what heroes, enemies and the player's boosters do between turns.
void Meddle(Board& board, engine::RandomSource& random) {
  constexpr std::array Specials{StoneType::VerticalBomb,        StoneType::HorizontalBomb,
                                StoneType::AroundBomb,          StoneType::Converter,
                                StoneType::ColorStone,          StoneType::AuraStone,
                                StoneType::BoosterMegaGem,      StoneType::BoosterEarthquakeGem,
                                StoneType::BoosterDoubleRocket, StoneType::HealthPotionSpecial};
  constexpr std::array Blocks{"Spiderweb", "Ogrerock", "Dragonegg", "SpreadingBlock"};
  // The upper bound of Range is exclusive, so the size of the list is a valid limit for an index.
  const auto pick = [&](const auto& list) { return list[random.Range(0, static_cast<int>(list.size()))]; };
  // The three chances are independent: a turn may bring all three changes, or none with 0.3 * 0.8
  // * 0.8, about one turn in five. The colour number runs from 1 to 4.
  if (random.Value() < 0.7f) board.CreateSpecialStone(pick(Specials), game::StoneColorExt::FromInt(random.Range(1, 5)));
  if (random.Value() < 0.2f) board.CreateSpecialBlock(pick(Blocks));
  if (random.Value() < 0.2f) board.CrushRandomBlock();
}

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, EveryTurnEndsOnASoundBoard) {
  constexpr int Games = 10;
  constexpr int TurnsInAGame = 50;
  constexpr std::array Drawings{
      ". . . . . . ./. 1 . .v2 . 3 ./. . rc . gj . ./.> . . # . . .<1/. bh . . . yx3 ./. . F . H . ./S . . A . . 2",
      ". . . . ./.v . # . .v1/. .>3 . .< ./. C . bj ./2 . . . S"};
  engine::RandomSource random(GetParam());
  // The game draws from a generator of its own, so both need the seed for a run to repeat.
  game::MersenneTwister::seed(GetParam());

  for (int round = 0; round < Games; ++round) {
    // Drawings alternate by round, while rounds 0, 3, 6 and 9 use the colour value 31 and the
    // others 15, so each drawing is played with both.
    Table table(Drawings[round % Drawings.size()], StoneColor{round % 3 == 0 ? 31 : 15});
    for (int turn = 0; turn < TurnsInAGame; ++turn) {
      SCOPED_TRACE(engine::Format("game {0}, turn {1}: {2}", round, turn, table.Text()));
      Meddle(table.board, random);
      Wait(0.6f);
      std::vector<Cells> chains;
      const auto hasChain = [&] {
        // The search waits until nothing moves, so the chains fit the board at rest on which they
        // are drawn.
        return !table.board.Moving() && !(chains = drive::PossibleChains(table.board, random)).empty();
      };
      ASSERT_TRUE(StepUntil(hasChain, 10));

      Cells chain = chains[random.Range(0, static_cast<int>(chains.size()))];
      // Cuts the chain at its end, which keeps the start valid. The + 1 makes the full length
      // possible: with a minimum of 3, a chain of 5 is drawn with 3, 4 or 5 tiles.
      chain.resize(random.Range(Board::MINIMUM_SELECTION, static_cast<int>(chain.size()) + 1));
      // Cleared so that the check for a dropped chain sees the charge of this chain alone.
      table.charge = 0;
      drive::DragChain(table.board, chain);
      // A paused board means that the chain was accepted and a turn is under way.
      if (table.board.Paused()) {
        drive::EndTurn(table.board);
      } else {
        // A converter repainted the way ahead.
        ASSERT_EQ(table.charge, 0);
      }
      ASSERT_EQ(table.pending, 0);
      ASSERT_NO_FATAL_FAILURE(ExpectSound(table.board));
    }
    // 50 * 9 / 10 = 45, which leaves room for up to five chains in a game that a converter cut
    // short.
    EXPECT_GE(table.turns, TurnsInAGame * 9 / 10);
  }
}
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1, 5));

}  // namespace
}  // namespace test
