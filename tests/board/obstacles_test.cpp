/*
 * Checks how blocks, walls and covers steer falling stones, take hits and spread. Most tests draw
 * a board, clear or play the bottom row and compare the text or count its blocks; others hit or
 * crush a single object and wait for its effect. In the drawings a digit is a block with that many
 * levels, # a block that stays, and v, ^, < and > are walls on that side of a cell. A clear leaves
 * its holes open until the turn ends, so text read before that shows the damage alone.
 */
#include "board/wall.h"
#include "table.h"

namespace test {
namespace {

TEST(Gravity, FillsHolesFromAboveOrElseFromTheSide) {
  // A hole that nothing can reach from straight above is filled diagonally, the left side first.
  // With "b # y/g _ p" the b slides in from the left and a new stone o takes its corner; if claws
  // hold that b, the y comes from the right instead. Closed on all these ways, the hole stays.
  const struct {
    const char* what;
    const char* drawing;
    const char* settled;
  } cases[] = {
      {"straight down", "b g y/_ _ _/r r r", "ooo/bgy/rrr"},
      {"under a block, from the left", "b # y/g _ p/r r r", "o#y/gbp/rrr"},
      {"from the right when the left is held", "bc # y/g _ p/r r r", "b#o/gyp/rrr"},
      {"under a wall", "b gv y/p _ p/r r r", "ogy/pbp/rrr"},
      {"walled in on three sides", "# g<v> #/p _ p/r r r", "#g#/p_p/rrr"},
      {"claws and jelly hold", "bc gj #/_ _ #/r r r", "bg#/__#/rrr"},
      {"falling blocks and potions", "F H 2/_ _ g/r r r", "oo2/11g/rrr"},
  };
  for (const auto& [what, drawing, settled] : cases) EXPECT_EQ(Table(drawing).Text(), settled) << what;
}

TEST(Blocks, LoseOneLevelToAChainThatPassesStraightBesideThem) {
  // The 3 touches the chain on its left and from below but loses one level, not two. The 1 at the
  // right is merely diagonal to the last tile and stays whole.
  const Table table("b b b b/r 3 # 1/r r r y");
  EXPECT_EQ(table.Clear({{0, 1}, {0, 0}, {1, 0}, {2, 0}}), "bbbb/_2#1/___y");
}

TEST(Blocks, BreakUnlessAWallShieldsThem) {
  // The two open blocks break; the third has a wall on its lower side, between it and the cleared
  // row.
  const Table table("b b b/1 F 1v/r r r");
  EXPECT_EQ(table.Clear(BottomRow), "bbb/__1/___");
  EXPECT_EQ(table.blocksBroken, 2);
}

TEST(Blocks, SpreadAtTheEndOfATurn) {
  const Table table("y S b/p< y b/r r r");
  table.Play(BottomRow);
  // The text writes a spreading block as 1: the original and one offspring make 2.
  EXPECT_EQ(std::ranges::count(table.Text(), '1'), 2);
}

TEST(Blocks, SpreadPastWallsIntoACorner) {
  // The block's straight neighbours are all unbreakable and two of its sides are walled, so the
  // new block has to appear diagonally below it, at (0,1).
  const Table table("# Sv< # b/y # # b/r r r b");
  table.Play(BottomRow);
  EXPECT_TRUE(table.At(0, 1).HasStoneOfType(StoneType::SpreadingBlock));
}

TEST(Blocks, StopSpreadingWhenOneBreaks) {
  // The left block lies above the cleared row and breaks. That stops the other from spreading this
  // turn, so a single 1 is left.
  const Table table("y b S/S y b/r r r");
  EXPECT_EQ(std::ranges::count(table.Play(BottomRow), '1'), 1);
}

TEST(Walls, ExistOnceAndCrumbleWithEachStoneBesideThem) {
  // The first wall is drawn twice, from the cell above and from the cell below. The upper tile
  // stores none of its own, yet GetWalls finds the shared one from there, at index 2 for its
  // bottom side.
  const Table table("bv3 bv1 bv/r^3 r r");
  EXPECT_FALSE(table.At(0, 1).walls[2]);
  table.Clear(BottomRow);
  // One hit each: level 3 becomes 2, level 1 is gone, and the wall without a number still stands.
  EXPECT_EQ(table.board.GetWalls(0, 1)[2]->Level(), 2);
  EXPECT_EQ(table.board.IsWalled(1, 0), game::TileSide::Null);
  EXPECT_EQ(table.board.IsWalled(2, 0), game::TileSide::Top);
}

TEST(Walls, BlockWhileTheyCrumbleAndNeverHardenAgain) {
  const Table table("b b b/r^1 r^ r");
  const auto wall = table.board.GetWalls(0, 0)[0];
  // The second hit finds the wall at 0 and must leave it there, because -1 is the level of an
  // unbreakable wall.
  for (int hit = 0; hit < 2; ++hit) wall->MatchNear();
  EXPECT_EQ(wall->Level(), 0);
  // At level 0 the wall still blocks while it crumbles; the reference turns empty once it has
  // gone.
  EXPECT_EQ(table.board.IsWalled(0, 1), game::TileSide::Bottom);
  Wait(0.6f);
  EXPECT_FALSE(wall);
  EXPECT_EQ(table.board.IsWalled(0, 1), game::TileSide::Null);

  const auto unbreakable = table.board.GetWalls(1, 0)[0];
  unbreakable->MatchNear();
  EXPECT_EQ(unbreakable->Level(), -1);
}

TEST(Covers, ComeOffOneLayerAtATime) {
  const Table table("y y y/bh gj p/r r rc");
  // The clawed stone is part of the chain but loses its claws in place of being removed, so it
  // stays as the r in the last cell.
  EXPECT_EQ(table.Clear(BottomRow), "yyy/bgp/__r");
  EXPECT_TRUE(table.At(0, 1).IsSelectable());
  EXPECT_EQ(table.At(1, 1).JellyTurns(), 1);
  EXPECT_FALSE(table.At(2, 0).IsClawed());
  // Freed from its claws, the stone still holds its place until the turn ends.
  EXPECT_FALSE(table.At(2, 0).CanFall());

  drive::EndTurn(table.board);
  EXPECT_TRUE(table.At(2, 0).CanFall());
  table.At(1, 1).stone->MatchNear();
  // Once its last layer goes, the jelly lets the stone be selected at once but be moved by gravity
  // a little later.
  EXPECT_TRUE(table.At(1, 1).IsSelectable());
  EXPECT_FALSE(table.At(1, 1).CanFall());
  Wait(0.5f);
  EXPECT_TRUE(table.At(1, 1).CanFall());
}

TEST(Crushing, TakesTheCrushedObjectWhereverItHasFallen) {
  // The crushed g sits on top of a column that starts to fall when p is removed. The last crush
  // aims at the cell just emptied and must not take the y that drops into it, so y ends at the
  // bottom.
  const Table table("g H r/y b r/p b r");
  table.board.CrushBlock(table.At(0, 2));
  table.board.CrushBlock(table.At(1, 2));
  table.At(0, 0).stone->Remove(game::RMFlags::Immediately, -1);
  table.board.CrushBlock(table.At(0, 0));
  Wait(2);
  EXPECT_EQ(table.Text(), "oor/obr/ybr");
  EXPECT_FALSE(table.board.Moving());
}

TEST(Placing, PicksFreeTilesOnly) {
  LogCapture log;
  // One cell is free at first, the plain r at (0,0); the rest hold unbreakable blocks or bombs.
  // The aura stone takes it, and the calls after that find no room.
  const Table table("# b| #/r r| r|");
  EXPECT_EQ(table.board.CreateSpecialStone(StoneType::AuraStone, StoneColor::Red)->tile.Get(), &table.At(0, 0));
  EXPECT_EQ(table.pending, 0);
  EXPECT_FALSE(table.board.CreateSpecialStone(StoneType::AuraStone, StoneColor::Red));
  EXPECT_FALSE(table.board.CreateSpecialBlock("Spiderweb"));
  EXPECT_FALSE(table.board.CreateSpecialBlock("Nonsense"));
  // Three calls fail but two report a full board; an unknown name is a failure of another kind.
  EXPECT_EQ(log.Count("no free tiles"), 2);
}

TEST(Placing, LandsThrownBlocksAndPotionsOnTheirCells) {
  const Table table("r r r/r r r/r r r");
  EXPECT_TRUE(table.board.CreateSpecialStone(StoneType::HealthPotionSpecial, StoneColor::Red)->tile->HasBlock());
  // The given callback leaves the flight as it is. The block belongs to its tile from the start
  // while it is still seen elsewhere, and has to end exactly on the cell.
  const auto tile = table.board.CreateSpecialBlock("Dragonegg", [](const engine::Tween&) {});
  EXPECT_NE(tile->stone->Host().Position(), tile->Host().Position());
  Wait(3);
  EXPECT_EQ(tile->stone->Host().Position(), tile->Host().Position());
}

}  // namespace
}  // namespace test
