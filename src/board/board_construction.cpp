#include "board/board.h"
#include "board/board_overlay.h"
#include "board/board_rim.h"
#include "board/objects/block.h"
#include "board/objects/stone.h"
#include "board/tile_generator.h"
#include "engine/core/format.h"
#include "engine/scene/template.h"
#include "foundation/config/config.h"
#include "foundation/content/island_assets.h"
#include "ui/screen/screen_fit.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 CellSize{Config::TileSizeX, Config::TileSizeY};
/// A grid that is larger than this both ways leaves no room for padding.
constexpr int LargestPaddedSize = 7;

struct Placement {
  float scale;
  /// Where the top edge of an even number of rows lies.
  float top;
};
constexpr Placement UsualPlacement{0.97f, 0.25f};
constexpr Placement ThinPlacement{0.85f, 0.11f};

// The overlay's sprites are a hundredth of a unit across.
constexpr float OverlayWidth = 1800;
constexpr float OverlayRowHeight = 151.2f;

}  // namespace

void Board::CreateLevel(const LevelInfo& level) {
  width = level.width;
  height = level.height;
  colors = level.color;
  levelid = level.levelID;
  TileGenerator::Init(this, assets);
  tileInfos.assign(GetAmountOfTiles(), {});
  for (const TileInfo& info : level.tiles) tileInfos.at(Index(info.position.x, info.position.y)) = info;
  CreateBoard();
}

void Board::CreateBoard() {
  const int cells = GetAmountOfTiles();
  tileCache.assign(cells, {});
  straightPathCache.assign(cells, Path::Unknown);
  boardTiles.assign(cells, nullptr);
  selectedTiles.Init(cells);
  selectedSpecials.Init(cells);
  tilesFolder = Object::Create("Tiles", this);
  linesFolder = Object::Create("Lines", this);

  for (const TileInfo& info : tileInfos) CreateTile(info);
  CreatePaddingTiles();
  CreateRim();
  BoardCreated();
}

Vec2 Board::CellCenter(IntPosition cell) const {
  return (Vec2(cell.x, cell.y) - Vec2(width - 1, height - 1) / 2.f) * CellSize;
}

Tile& Board::NewTile(std::string name, Vec2 position, int look) {
  Tile& tile = *Template<Tile>("EmptyTile").Instantiate(tilesFolder);
  tile.Host().SetName(std::move(name));
  tile.Host().SetLayer(Layer::Tiles);
  tile.Host().SetLocalPosition(position);
  tile.SetAssets(*assets);
  tile.ShowEmptySprite(look % 2);
  return tile;
}

void Board::CreateTile(const TileInfo& info) {
  const auto [x, y] = std::pair(info.position.x, info.position.y);
  Tile& tile = NewTile(Format("Tile_{0}x{1}", x, y), CellCenter(info.position), Index(x, y));
  tile.coord = info.position;
  boardTiles[Index(x, y)] = tile;

  // Only the neighbours to the left and below exist yet, so a wall that both cells name is theirs.
  std::array<int, 4> levels = info.wallno;
  const Tile::Walls standing = GetWalls(x, y);
  for (std::size_t side = 0; side < levels.size(); ++side) {
    if (standing[side]) levels[side] = 0;
  }
  tile.AddWalls(levels, *assets);

  // The healer's potion counts among them: its template is a block.
  if (StoneTypeExt::IsBlock(info.type)) {
    TileGenerator::NewBlock(tile, info.type, info.modifiers);
  } else if (info.type != StoneType::Empty) {
    TileGenerator::NewStone(tile, info.type, info.color, colors, info.modifiers);
  }
}

void Board::CreatePaddingTiles() {
  if (width > LargestPaddedSize && height > LargestPaddedSize) return;
  // Two columns on each side, from the row above the grid to the second row below it.
  for (const auto [side, depth] : {std::pair(-1, 1), {-1, 2}, {1, 1}, {1, 2}}) {
    const int x = side < 0 ? -depth : width - 1 + depth;
    for (int row = -1; row <= height + 1; ++row) MakeTile({x, height - 1 - row}, (std::abs(row) + depth - 1) % 2, true);
  }
  for (const int depth : {1, 2}) {
    for (int x = 0; x < width; ++x) MakeTile({x, -depth}, (x + 1) % 2, true);
  }
  for (int x = 0; x < width; ++x) MakeTile({x, height}, (x + 1) % 2, false);
}

void Board::MakeTile(IntPosition cell, int idx, bool withBlock) {
  Tile& tile = NewTile("Tile_Padding", CellCenter(cell), withBlock ? idx : idx + 1);
  if (withBlock) TileGenerator::NewBlock(tile, StoneType::NonDestroyableBlock);
}

void Board::CreateRim() {
  // The rim draws with the resting stones and comes after the tiles, so it lies over the padding's blocks.
  rim = Template<BoardRim>("BoardRim").Instantiate(this);
  const Vec2 corner = CellCenter({0, 0}) - CellSize / 2.f;
  rim->Surround({corner, -corner});
  for (const Ref<Tile>& tile : tilesFolder->GetAllInChildren<Tile>()) {
    if (tile->Host().Name() == "Tile_Padding") rim->Quieten(*tile);
  }
}

void Board::BoardCreated() {
  moving = true;
  StartRoutine(HasMatchesRoutine());
  StartRoutine(ShowHintRoutine());
  paused = false;
  PositionBoard();
  PlayTutorialIfRequired();
}

void Board::PositionBoard() {
  const auto [scale, top] = ScreenFit::ThinDevice() ? ThinPlacement : UsualPlacement;
  const int upperRows = (height + 1) / 2;
  Host().SetLocalScale(scale);
  Host().SetLocalPosition({0, top - scale * upperRows * Config::TileSizeY});
  overlay->Host().SetPosition(Host().Position());
  overlay->Host().SetLocalScale({OverlayWidth, (height + 1) * OverlayRowHeight});
}

}  // namespace game
