/*
 * Lays out empty grids of four sizes and checks the padding tiles around the small ones: their
 * number, the layers they are drawn on, and which of them hold a block.
 */
#include "board/tile.h"
#include "table.h"

namespace test {
namespace {

using engine::SortingLayer;

// Writes every cell as a dot: width 3 and height 2 give ". . ./. . .".
std::string Drawing(int width, int height) {
  std::vector<std::string> rows(height, engine::Join(std::vector<std::string>(width, "."), " "));
  return engine::Join(rows, "/");
}

// A small grid is framed by unbreakable blocks on three sides, and by a row of empty cells above it, all drawn where
// the grid's own cells and stones are.
TEST(Grid, ASmallGridIsFramedAndShowsTheRowAboveIt) {
  // The frame is two columns wide on each side, two rows deep below and one row high above. For
  // 3x3 the side columns run over 3 + 2 + 1 = 6 rows, so 4 * 6 at the sides, 2 * 3 below and 3
  // above make 33. At 8x8 there is no frame.
  const struct {
    int width;
    int height;
    int padding;
  } cases[] = {{3, 3, 4 * 6 + 2 * 3 + 3}, {8, 7, 4 * 10 + 2 * 8 + 8}, {7, 12, 4 * 15 + 2 * 7 + 7}, {8, 8, 0}};
  for (const auto& [width, height, padding] : cases) {
    const Table table(Drawing(width, height));
    const float top = table.At(0, height - 1).Host().LocalPosition().y;
    int count = 0;
    int above = 0;
    int emptyAbove = 0;
    for (const auto& object : table.board.Host().Find("Tiles")->Children()) {
      if (object->Name() != "Tile_Padding") continue;
      ++count;
      const game::Tile& tile = *object->Get<game::Tile>();
      const auto& sprite = *object->Find("Sprite")->Get<engine::SpriteRenderer>();
      EXPECT_EQ(object->GetLayer(), engine::Layer::Tiles);
      EXPECT_EQ(sprite.GetSortingLayer(), SortingLayer::Tiles);
      EXPECT_TRUE(sprite.Enabled() && sprite.GetSprite());
      if (tile.stone) {
        EXPECT_EQ(tile.stone->type, StoneType::NonDestroyableBlock);
        EXPECT_EQ(tile.stone->Host().GetLayer(), engine::Layer::Stones);
        EXPECT_EQ(tile.stone->Renderer()->GetSortingLayer(), SortingLayer::Stones);
        EXPECT_EQ(tile.stone->Renderer()->SortingOrder(), 111);
      }
      // Strictly higher, so padding level with the grid's top row is not counted as above it.
      if (object->LocalPosition().y > top) {
        ++above;
        if (!tile.stone) ++emptyAbove;
      }
    }
    EXPECT_EQ(count, padding) << width << "x" << height;
    // The row above also spans the side columns: for width 3 it has 7 tiles, of which the 4 outer
    // ones hold blocks and 3 are empty.
    EXPECT_EQ(above, padding ? width + 4 : 0) << width << "x" << height;
    EXPECT_EQ(emptyAbove, padding ? width : 0) << width << "x" << height;
  }
}

}  // namespace
}  // namespace test
