/*
 * Turns hits on an obstacle into lost levels, a break effect and finally its removal. Both
 * MatchNear and DestroyBlock pass through TakeHit, which uses the CanMultiply flag as a mark for
 * the current chain; the board's OnStartedSelection clears it again. The remaining level lives in
 * the MatchesRequired bits of the flags, so whoever replaces the flags also replaces the level.
 */
#include "board/objects/block.h"

#include <algorithm>

#include "board/board.h"
#include "board/flip_book.h"
#include "board/objects/special_block.h"
#include "board/surroundings.h"
#include "engine/scene/fields.h"
#include "flow/sound.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(Block);

namespace {

constexpr float DebrisSeconds = 1;

struct BreakAnimation {
  std::string_view name;
  std::string_view flipBook;
  /// Null leaves it to the block's type.
  const char* sound;
};
constexpr std::array<BreakAnimation, 4> BreakAnimations{{
    {"BlockDestroy", "explosion_block", nullptr},
    {"SpiderwebDestroy", "spiderweb", nullptr},
    {"OgrerockDestroy", "ogrerock", Sound::Game_StoneBroken},
    {"DragoneggDestroy", "dragonegg", Sound::Game_BoxBreak_Egg},
}};

const char* BreakSound(StoneType type) {
  switch (type) {
    case StoneType::Block: return Sound::Game_BoxBreak;
    case StoneType::DoubleBlock: return Sound::Game_BoxBreak_Metal;
    default: return Sound::Game_StoneBroken;
  }
}

}  // namespace

void Block::Bind(Fields& fields) {
  BoardObject::Bind(fields);
  fields("spritesLevels", spritesLevels);
  fields("destroyAnimation", destroyAnimation);
}

void Block::Awake() {
  SetFlags(BOFlags::Block);
  if (const auto board = Host().GetInParents<Board>()) board->OnStartedSelection.Listen(this, &Block::StartedSelection);
}

void Block::SetAssets(Ref<IslandAssets> value) {
  assets = std::move(value);
  if (special) special->UpdateAssets();
  ShowLevel();
}

// An unbreakable block has level 0 too, so `removed`, not the level, decides whether the sprite is
// blanked. A level without a sprite in the list makes `at` throw.
void Block::ShowLevel() { srenderer->SetSprite(removed ? Sprite() : spritesLevels.at(Level())); }

void Block::MatchNear() {
  if (!TakeHit() || Level() == 0) return;
  // A block at level 2 goes to 1 and shows sprite 1; a hit in a later chain takes it to 0 and
  // removes it.
  SetFlags(WithField(Flags(), BOFlags::MatchesRequired, Level() - 1));
  PlayBreakAnimation();
  Level() > 0 ? ShowLevel() : Remove(RMFlags::None, 0);
}

void Block::DestroyBlock() {
  if (!TakeHit() || Level() == 0) return;
  PlayBreakAnimation();
  Remove(RMFlags::None, 0);
}

bool Block::TakeHit() {
  if (WasHitInThisChain() || !special) return false;
  SetFlag(BOFlags::CanMultiply);
  return true;
}

void Block::PlayBreakAnimation() {
  const std::string_view name = destroyAnimation.empty() ? BreakAnimations.front().name : destroyAnimation;
  const auto found = std::ranges::find(BreakAnimations, name, &BreakAnimation::name);
  // An unknown name costs the block its flip-book and sound, but the hit still counts.
  if (found == BreakAnimations.end()) return;
  PlayFlipBook(srenderer1, found->flipBook);
  surroundings::PlaySound(found->sound ? found->sound : BreakSound(type));
}

void Block::Remove(RMFlags how, int) {
  // A breaking block keeps its cell for a while, where the board may still replace it: once gone, it must not be
  // counted as destroyed a second time.
  if (std::exchange(removed, true)) return;
  Board& board = GetBoard();
  if (Spreads()) board.SpreadingBlockDestroyed();
  if (special && !HasAny(how, RMFlags::Immediately)) {
    // Runs once more than `multiplier`: 0 triggers the special once, 2 three times.
    for (int i = 0; i <= multiplier; ++i) special->Triggered();
  }
  board.OnObjectDestroyed.Raise(*this);
  ShowLevel();
  Host().DestroyAfter(DebrisSeconds);
}

}  // namespace game
