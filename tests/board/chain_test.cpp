/*
 * Draws small boards as text, drives single chains over them and checks what the board does: which
 * steps lengthen a chain, what happens to one that is dropped, in which order stones leave and
 * when the holes are refilled. In a drawing the rows are split by slashes and the last one is the
 * bottom row, y = 0. Tests hold a path to look at a chain still under the finger, or clear it to
 * let the finger go. The Table records charge, removed cells, pending count and turns as the board
 * plays, and the tests compare these with the board's text.
 */
#include "engine/render/camera.h"
#include "flow/game_manager.h"
#include "flow/game_state.h"
#include "table.h"

namespace test {
namespace {

using testing::ElementsAreArray;

TEST(Chain, GrowsOnlyByLegalSteps) {
  // Length is what remains after the whole path was tried, so refused steps add nothing. Stepping
  // back from the third tile to the second shortens the chain to 2, while returning to the first
  // of four leaves it at 4. A diagonal from (0,0) to (1,1) is stopped by two walls that meet at a
  // corner or stand in line, but passes the end of a single wall and gives 2.
  const struct {
    const char* what;
    const char* drawing;
    Cells path;
    int length;
  } cases[] = {
      {"a diagonal catches no neighbour", "r r r/r r r/r r r", {{0, 0}, {1, 1}, {2, 2}}, 3},
      {"another colour", "b b b/r r b", BottomRow, 2},
      {"a gap", "b b b/r y r", BottomRow, 1},
      {"a step back", "b b b/r r r", {{0, 0}, {1, 0}, {2, 0}, {1, 0}}, 2},
      {"an earlier tile", "b b b/r r y/r r y", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 4},
      {"a wall, from its far side", "b b b/r r< r", {{0, 0}, {1, 0}}, 1},
      {"a wall's corner", "b b b/y r y/r^> y y", {{0, 0}, {1, 1}}, 1},
      {"two walls in line", "b b b/y> r y/r> y y", {{0, 0}, {1, 1}}, 1},
      {"the end of one wall", "b b b/y r y/r> y y", {{0, 0}, {1, 1}}, 2},
      {"a ghost", "b b b/r rh r", BottomRow, 1},
      {"jelly", "b b b/r rj r", BottomRow, 1},
      {"a converter cannot start", "b b b/r@ y y", {{0, 0}}, 0},
      {"a converter after a bomb", "b b b/r| r r@", BottomRow, 2},
      {"a colour stone changes the colour", "b b b/r C y", BottomRow, 3},
  };
  for (const auto& [what, drawing, path, length] : cases) {
    const Table table(drawing);
    table.Hold(path);
    EXPECT_EQ(table.board.NumTilesSelected(), length) << what;
    drive::DragChain(table.board, {});
  }
}

TEST(Chain, TooShortIsDroppedWithItsCharge) {
  // The x3 stone counts three times towards the charge and the clawed one once, so two tiles give
  // 4. The text shows neither mark, hence "rry" below.
  const Table table("b b b/rx3 rc y");
  table.Hold({{0, 0}, {1, 0}});
  EXPECT_EQ(table.charge, 4);
  // Stones that do not match the chain are dimmed to half while it is held, and must be restored
  // when it is dropped.
  EXPECT_EQ(table.At(0, 1).GetStoneRenderer()->Alpha(), 0.5f);

  EXPECT_EQ(table.Clear({}), "bbb/rry");
  EXPECT_EQ(table.charge, 0);
  EXPECT_EQ(table.released, std::pair(2, 1));
  EXPECT_FALSE(table.board.Paused());
  EXPECT_EQ(table.At(0, 1).GetStoneRenderer()->Alpha(), 1);
}

TEST(Chain, IsRemovedInItsOrderAndRefilledOnlyWhenTheTurnEnds) {
  Table table("b g y/b r y/r g r");
  const Cells chain{{2, 0}, {1, 1}, {0, 0}};
  EXPECT_EQ(table.Clear(chain), "bgy/b_y/_g_");
  EXPECT_THAT(table.removed, ElementsAreArray(chain));
  // The holes stay open although nothing is pending any more: falling waits for the end of the
  // turn, not for the last stone.
  EXPECT_EQ(table.pending, 0);
  EXPECT_EQ(table.board.LastTileSelected()->coord, chain.back());

  // In the left column the two b stones drop by one and a new stone, written o, enters at the top:
  // b, b, hole becomes o, b, b.
  drive::EndTurn(table.board);
  EXPECT_EQ(table.Text(), "ooo/bgy/bgy");
  EXPECT_EQ(table.turns, 1);
}

/// Notes which sorter the remover asked, and leaves the order alone.
struct NamedSorter : game::IStoneRemoveSorter, engine::Tracked {
  NamedSorter(int priority, char name, std::string& asked) : priority(priority), name(name), asked(asked) {}
  int Priority() const override { return priority; }
  std::optional<game::StoneRemoveSequence> Sort(const game::StoneRemoveSequence&) const override {
    asked += name;
    return std::nullopt;
  }

  int priority;
  char name;
  // A reference, so the string must outlive the sorter; the test below declares its log before the
  // sorters for that reason.
  std::string& asked;
};

// Sorters are lettered in the order they are added. A negative priority is not asked at all, zero
// is enough to be asked, and of two equals the earlier wins.
TEST(Removal, TheFirstOfTheHighestSortersOrdersOneSequenceOnly) {
  const struct {
    std::vector<int> priorities;
    const char* asked;
  } cases[] = {{{-5}, ""}, {{100, 100}, "a"}, {{1, 3, 2}, "b"}, {{0}, "a"}};
  for (const auto& [priorities, asked] : cases) {
    const Table table("b b b/r r r");
    std::string log;
    std::vector<std::unique_ptr<NamedSorter>> sorters;
    for (const int priority : priorities) {
      sorters.push_back(std::make_unique<NamedSorter>(priority, static_cast<char>('a' + sorters.size()), log));
      table.board.StoneRemover().AddSorter({sorters.back().get(), *sorters.back()});
    }
    // Adding the first sorter a second time must not get it asked twice: the log for the single
    // priority 0 stays "a".
    table.board.StoneRemover().AddSorter({sorters.front().get(), *sorters.front()});
    // Two removals are queued a step apart, yet the log may hold one letter at most, and the
    // stones still leave in the order queued.
    for (int x = 0; x < 2; ++x) {
      table.board.StoneRemover().EnqueueRemove({table.At(x, 0).GetStone(), game::RMFlags::Selected, 0});
      Step();
    }
    EXPECT_EQ(log, asked);
    EXPECT_EQ(table.removed, (Cells{{0, 0}, {1, 0}}));
  }
}

TEST(Chain, FollowsAFingerOnATouchScreen) {
  game::GameManager::GameState().hasTouchScreen = true;
  const Table table("b b b/r r r");
  // The press is fed in screen coordinates, so the tile's world position is converted first. It
  // rests on the first tile for two steps before the rest of the row is drawn.
  engine::Input::FeedPress(engine::Camera::MainView().WorldToScreen(table.At(0, 0).Host().Position()), true);
  Step(2);
  EXPECT_EQ(table.Clear(BottomRow), "bbb/___");
}

TEST(Chain, WidensItsLineOnlyWhenTheWidthAskedForChanges) {
  const Table table("b b b/r r y");
  // The same chain is held twice. The first time the line grows to 1.8; dropping it brings the
  // line back to 1, and the second hold asks for the width already asked for, so the line stays at
  // 1.
  for (const float width : {1.8f, 1.f}) {
    table.Hold({{0, 0}, {1, 0}});
    Wait(1.1f);
    EXPECT_FLOAT_EQ(table.board.LineWidth(), width);
    table.Clear({});
    EXPECT_FLOAT_EQ(table.board.LineWidth(), 1);
  }
}

TEST(Chain, EndsWhenAStoneIsCrushedUnderTheFinger) {
  const Table table("b b b/r r r");
  table.Hold(BottomRow);
  // Crushing the middle tile drops the whole chain and its charge, not just the part drawn after
  // it.
  table.board.CrushBlock(table.At(1, 0));
  EXPECT_EQ(table.board.NumTilesSelected(), 0);
  EXPECT_EQ(table.charge, 0);
}

}  // namespace
}  // namespace test
