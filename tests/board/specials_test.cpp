/*
 * Plays chains on small drawn boards and compares what is left, counted and removed. Each test
 * builds a Table from a drawing, then holds a chain or drags and releases it. Drawings start with
 * the top row while coordinates count from the bottom left, so y is 0 in the last row.
 */
#include "table.h"

namespace test {
namespace {

constexpr auto Field = "b y b y b/y b y b y/b r r r b/y b y b y/b y b y r";
const Cells Middle{{1, 2}, {2, 2}, {3, 2}};

TEST(Specials, ClearTheirAreaAroundTheChainsEnd) {
  const std::pair<StoneType, const char*> cases[] = {
      {StoneType::VerticalBomb, "byb_b/yby_y/b___b/yby_y/byb_r"},
      {StoneType::HorizontalBomb, "bybyb/ybyby/_____/ybyby/bybyr"},
      {StoneType::AroundBomb, "bybyb/yb___/b____/yb___/bybyr"},
      {StoneType::AllBomb, "_____/_____/_____/_____/_____"},
      {StoneType::Converter, "bybyb/yrrry/b___b/yrrry/bybyr"},
      {StoneType::BoosterDoubleRocket, "byb_b/yby_y/_____/yby_y/byb_r"},
      {StoneType::BoosterMegaGem, "bybyb/ybyby/b___b/ybyby/byby_"},
      {StoneType::StunStone, "bybyb/ybyby/b___b/ybyby/bybyr"},
  };
  for (const auto& [type, left] : cases) {
    const Table table(Field);
    table.Put(2, 2, type);
    // The special lies at (2, 2), yet the vertical bomb empties column 3, where the chain ends.
    // The converter instead recolours cells around (2, 2).
    EXPECT_EQ(table.Clear(Middle), left) << engine::ToText(type);
    EXPECT_EQ(table.pending, 0);
  }
}

TEST(Specials, TakeEverythingBackWhenTheyLeaveTheChain) {
  for (const StoneType type : {StoneType::VerticalBomb, StoneType::AroundBomb, StoneType::AllBomb, StoneType::Converter,
                               StoneType::BoosterDoubleRocket, StoneType::BoosterMegaGem}) {
    SCOPED_TRACE(engine::ToText(type));
    const Table table("b y b y b/y b yx2 b| y/b r r r b/y b y b y/b y b y r");
    table.Put(2, 2, type);
    const std::string before = table.Text();
    table.Hold(Middle);
    // Sliding back to (1, 2) drops the other two stones; the chain of one that remains clears
    // nothing when released.
    table.Hold({{2, 2}, {1, 2}});
    EXPECT_EQ(table.charge, 1);
    EXPECT_EQ(table.Clear({}), before);
    for (const auto& tile : table.board.Tiles()) {
      EXPECT_FALSE(tile->IsSelected());
      EXPECT_FALSE(tile->AnimSprite()->GetSprite());
      EXPECT_EQ(tile->GetMultiplier(), tile.Get() == &table.At(2, 3) ? 1 : 0);
    }
  }
}

TEST(Bombs, DoubleWhatTheyCoverAndTakeItAlongInTheirFrame) {
  const Table table("y y b/y b b/r r| r");
  table.Hold(BottomRow);
  // The bomb at (1, 0) fires up column 2, where the chain ends. Its three stones count double and
  // the other two chain stones once, which makes 8.
  EXPECT_EQ(table.charge, 2 + 3 * 2);
  table.Clear({});
  // The chain's last stone lies in the blast, so it goes with the bomb too.
  EXPECT_EQ(table.removed, (Cells{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}));
}

TEST(Bombs, SetEachOtherOffAndHitObstaclesOnce) {
  const Table table("y y 2/y p C/y y b-/p y gj/r r r|");
  EXPECT_EQ(table.Clear(BottomRow), "yy1/yp*/___/pyg/___");
  EXPECT_EQ(table.At(2, 1).JellyTurns(), 0);
}

TEST(Converters, LeaveANeighbourThatIsHeldWhenTheyLeaveInTheirColour) {
  const Table table("b y b y/y b p b/r r@ r r|");
  table.Hold({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 0}});
  table.At(0, 1).stone->Selected(false);
  // The converter at (1, 0) leaves the chain here. Its neighbours (1, 1) and (2, 1) turn back to b
  // and p, but (0, 1), marked as held just before, stays red.
  table.Hold({{1, 0}, {0, 0}});
  EXPECT_EQ(table.Text(), "byby/rbpb/rRrR");
  EXPECT_EQ(table.At(0, 1).stone->sprite, table.At(0, 0).stone->sprite);
}

TEST(DoubleRockets, ShowTheirFireAtTheChainsEndWhenTheyLieElsewhere) {
  const auto effectsAt = [](const game::Tile& tile) {
    return std::ranges::count_if(tile.Host().Children(), [](const auto& child) { return child->Name() == "Activate"; });
  };
  // In the chain, or hit by the rocket at the chain's end.
  const std::pair<Cells, const char*> cases[] = {{{{1, 0}}, "by_y/yb_b/____"}, {{{2, 0}, {2, 2}}, "____/yb_b/____"}};
  for (const auto& [rockets, left] : cases) {
    const Table table("b y b y/y b y b/r r r p");
    for (const auto cell : rockets) table.Put(cell.x, cell.y, StoneType::BoosterDoubleRocket);
    // Clear would wait 1.6 seconds, by which time the effect is gone.
    drive::DragChain(table.board, BottomRow);
    Wait(0.2f);
    EXPECT_EQ(effectsAt(table.At(2, 0)), 1) << left;
    EXPECT_EQ(effectsAt(table.At(rockets.back().x, rockets.back().y)), 0);
    Wait(1);
    EXPECT_EQ(effectsAt(table.At(2, 0)), 0) << "for a second";
    EXPECT_EQ(table.Text(), left);
  }
}

TEST(Earthquake, TakesSevenToNineStonesInRingsAndLeavesNoMultiplier) {
  const Table table(Field);
  table.Put(3, 2, StoneType::BoosterEarthquakeGem);
  table.Clear(Middle);
  // The sizes are unsigned: fewer removals than the chain's three would wrap to a huge number and
  // fail the upper bound.
  EXPECT_THAT(table.removed.size() - Middle.size(), testing::AllOf(testing::Ge(7u), testing::Le(9u)));
  // Squared distance from the chain's end must not fall along the list, so even the chain's own
  // stones, at distances 4, 1 and 0, are not removed in chain order.
  EXPECT_TRUE(std::ranges::is_sorted(table.removed, {}, [](game::IntPosition cell) {
    return (cell.x - 3) * (cell.x - 3) + (cell.y - 2) * (cell.y - 2);
  }));
  for (const auto& tile : table.board.Tiles()) EXPECT_EQ(tile->GetMultiplier(), 0);
}

TEST(ColorStones, ShimmerWhileThereIsOne) {
  const Table table("C b C/r r r");
  // Taken before the stone at (0, 1) is replaced, since the checks below still read it afterwards.
  const engine::Material material = table.At(0, 1).GetStoneRenderer()->SharedMaterial();
  table.Put(0, 1, StoneType::Normal);
  Wait(1);
  EXPECT_GT(material->hsbc.x, 0.3f);
  table.Put(2, 1, StoneType::Normal);
  Wait(1);
  EXPECT_EQ(material->hsbc.x, 0);
}

}  // namespace
}  // namespace test
