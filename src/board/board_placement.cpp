/*
 * Puts special stones and blocks on a running board, crushes blocks, plays bomb effects and starts
 * tutorials. New objects replace existing ones: a picker chooses a tile, ClearTile empties it and
 * TileGenerator fills it. Pickers return null when they find nothing, and their callers then log
 * or give up. Bomb effects come from a pool and go back to it when their tween completes.
 */
#include <algorithm>

#include "board/board.h"
#include "board/flip_book.h"
#include "board/objects/block.h"
#include "board/objects/stone.h"
#include "board/surroundings.h"
#include "board/tile_generator.h"
#include "board/tutorial/board_tutorial.h"
#include "effects/anim/anim_util.h"
#include "effects/screen/tile_particles.h"
#include "engine/core/random.h"
#include "flow/sound.h"
#include "foundation/config/config.h"
#include "foundation/content/content_manager.h"
#include "foundation/core/log.h"
#include "foundation/core/mersenne_twister.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 ThrowOrigin{0, 6.5f};
constexpr float ThrowDelay = 1.5f;

bool IsFree(const Tile& tile) {
  // A stone away from its tile's centre is still falling or being thrown, so it does not count as
  // free.
  return tile.HasStone() && !tile.IsSpecial() && !tile.IsSelected() &&
         NearlyEqual(tile.stone->Host().LocalPosition(), {0, 0});
}

}  // namespace

// Draws cells at random, at most twice as many as the board has, so it can return null although a
// free tile exists. On 42 cells with a single free one, 84 draws miss it about 13 percent of the
// time.
Ref<Tile> Board::GetFreeRandomTile() const {
  for (int attempt = 0; attempt < 2 * GetAmountOfTiles(); ++attempt) {
    const int x = MersenneTwister::generate_uniformi(0, width - 1);
    const int y = MersenneTwister::generate_uniformi(0, height - 1);
    if (IsFree(GetTileUnsafe(x, y))) return GetTile(x, y);
  }
  return nullptr;
}

// Starts at row height - 1, which is the top, and works downwards. It picks at random within the
// first row that has a free tile, so lower rows serve only when those above have none.
Ref<Tile> Board::GetFreeTileFromBottomUp() const {
  for (int y = height - 1; y >= 0; --y) {
    TileList free;
    for (int x = 0; x < width; ++x) {
      if (IsFree(GetTileUnsafe(x, y))) free.push_back(GetTile(x, y));
    }
    if (!free.empty()) return free[Random().Range(0, static_cast<int>(free.size()))];
  }
  return nullptr;
}

// Does not test whether the tile is free, so the caller has to check what it holds.
Ref<Tile> Board::GetTileFromLimitedZone(TileSpan limitedZone) {
  if (limitedZone.empty()) return nullptr;
  return limitedZone[MersenneTwister::generate_uniformi(0, std::ssize(limitedZone) - 1)];
}

// Unlike IsFree, this also counts selected, falling and special stones.
int Board::CurrentlyFreeGems() const {
  return std::ranges::count_if(boardTiles, [](const auto& tile) { return tile->HasStone(); });
}

int Board::CurrentlyFreeNormalGems() const {
  return std::ranges::count_if(boardTiles, [](const auto& tile) { return tile->HasStone() && !tile->IsSpecial(); });
}

void Board::ClearTile(Tile& tile) {
  // The chain is broken while the tile still has its object.
  BreakChainAt(tile);
  if (tile.stone) tile.stone->Remove(RMFlags::Immediately, -1);
  tile.stone = nullptr;
}

// Colour stones go to a random free tile, boosters into their zone if one is given, and the rest
// as near the top as possible. Returns null if the type is not special or no tile with an object
// was found.
Ref<BoardObject> Board::CreateSpecialStone(StoneType type, StoneColor color, Ref<Hero> hero, TileSpan limitedZone) {
  if (!StoneTypeExt::IsSpecial(type)) return nullptr;
  const bool zoned = StoneTypeExt::IsBooster(type) && !limitedZone.empty();
  const Ref<Tile> tile = type == StoneType::ColorStone ? GetFreeRandomTile()
                         : zoned                       ? GetTileFromLimitedZone(limitedZone)
                                                       : GetFreeTileFromBottomUp();
  if (!tile || !tile->stone) {
    Log::w("Can't spawn special stone, no free tiles");
    return nullptr;
  }

  ClearTile(*tile);
  // A healer's potion is a block.
  if (StoneTypeExt::IsBlock(type)) {
    TileGenerator::NewSkinnedBlock(*tile, TileGenerator::AssetName(type, color, hero.Get()));
  } else {
    TileGenerator::NewStone(*tile, type, color, colors, BOFlags::None, hero.Get());
  }
  // Taken before the event, so a listener that changes the tile does not alter the result.
  const Ref<BoardObject> made = tile->stone;
  OnSpecialStoneCreated.Raise(*tile);
  return made;
}

bool Board::IsSpecialBlock(std::string_view id) const { return ContentManager::ItemExists(id); }

Ref<Tile> Board::CreateSpecialBlock(std::string_view id, const std::function<void(Tween)>& stoneTween) {
  if (!IsSpecialBlock(id)) return nullptr;
  const Ref<Tile> tile = GetFreeRandomTile();
  if (!tile) {
    Log::w("Can't spawn special block, no free tiles");
    return nullptr;
  }
  ClearTile(*tile);
  Block& block = TileGenerator::NewSkinnedBlock(*tile, id);
  // Without a callback the block appears in place, with neither throw nor sound.
  if (stoneTween) stoneTween(StoneThrowAnim(block));
  if (block.Spreads()) ++spreadingBlocksDestroyed;
  return tile;
}

Tween Board::StoneThrowAnim(BoardObject& stone) {
  surroundings::PlaySound(Sound::Enemy_Ability);
  return stone.Throw(ThrowOrigin, ThrowDelay).AppendCallback(stone, [&stone] {
    // By the time the throw ends the object may no longer have a tile.
    if (stone.tile) AnimUtil::PlayRingAnimation(stone.tile->AnimSprite(), Color::White());
    surroundings::PlaySound(Sound::Enemy_Object_Drop);
  });
}

void Board::CrushBlock(const Ref<Tile>& tile) {
  if (!tile || !tile->stone) return;
  BreakChainAt(*tile);
  BoardObject& victim = *tile->stone;
  // The explosion takes a while, and the doomed object must not be picked for a chain meanwhile.
  victim.ClearFlag(BOFlags::Selectable | BOFlags::SelectableAsFirst);
  // Gravity may take it to another tile meanwhile, and a blast off the board.
  const auto remove = [&victim, life = victim.Life()] {
    // A different Life means that the pooled object now serves as another one, which must not be
    // removed in its place.
    if (victim.Life() == life && !victim.IsFlagged(BOFlags::MarkedForRemove)) victim.Remove(RMFlags::Immediately, -1);
  };
  PlayFlipBook(victim.Renderer(), "explosion_block", {victim, remove});
}

// Takes an ordinary resting stone, since that is what GetFreeRandomTile looks for. A null tile
// passes through, as CrushBlock ignores it.
void Board::CrushRandomBlock() {
  const Ref<Tile> tile = GetFreeRandomTile();
  if (!tile) Log::w("Can't crush stone, no free tiles");
  CrushBlock(tile);
}

void Board::AnimateLineBomb(Color color, IntPosition pos, BombDirection direction, int positiveDirection,
                            int negativeDirection) {
  // Leaving before TakeParticles matters: particles taken without a RecycleAfter would not return
  // to the pool.
  if (direction == BombDirection::Around) return;
  TileParticles& particles = TakeParticles(pos);
  RecycleAfter(particles.AnimateLineBomb(color, direction, positiveDirection, negativeDirection), particles);
}

void Board::AnimateAroundBomb(Color color, IntPosition pos, BombDirection direction) {
  if (direction != BombDirection::Around) return;
  TileParticles& particles = TakeParticles(pos);
  RecycleAfter(particles.AnimateAroundBomb(color, direction), particles);
}

// The position must lie on the board, because the tile is used without a check.
TileParticles& Board::TakeParticles(IntPosition pos) {
  TileParticles& particles = *tileParticles.Get();
  particles.Host().SetPosition(GetTile(pos)->Host().Position());
  return particles;
}

void Board::RecycleAfter(const Tween& effect, TileParticles& particles) {
  effect.OnComplete(&particles, [this, &particles] { tileParticles.Recycle(particles); });
}

// Levels below TutorialMinLevel play the lesson named after their id, so level 3 asks for
// "Tutorial3". The level at the limit shows the first pointer, and later ones show nothing.
void Board::PlayTutorialIfRequired() {
  if (levelid == Config::TutorialMinLevel) ShowTutorialPointer1();
  if (levelid < Config::TutorialMinLevel) PlayTutorial("Tutorial" + std::to_string(levelid));
}

void Board::ShowTutorialPointer1() { PlayTutorial("Tutorial10000"); }

void Board::ShowTutorialPointer2() { PlayTutorial("Tutorial10001"); }

void Board::PlayTutorial(std::string_view name) {
  // A name without content is ignored, and a lesson already running carries on.
  if (!ContentManager::ItemExists(name)) return;
  // A second lesson would save the flags that the first has narrowed.
  if (tutorial) tutorial->Host().DestroyImmediately();
  tutorial = ContentManager::GetItem<BoardTutorial>(name, this);
  if (tutorial) tutorial->Play();
}

}  // namespace game
