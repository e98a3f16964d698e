/*
 * Keeps the board playable and hints at a move when the player is idle. HasMatchesRoutine searches
 * repeatedly, shuffles when nothing is found and falls back on CreateMatch when shuffling does not
 * help. ShowHintRoutine runs beside it and animates the chain that the search left in the game
 * state's match. That shared match links the two routines, so hints must be stopped before it is
 * cleared.
 */
#include <utility>

#include "board/board.h"
#include "board/surroundings.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "flow/game_manager.h"
#include "flow/game_state.h"
#include "flow/sound.h"
#include "foundation/core/log.h"

namespace game {

using namespace engine;

namespace {

constexpr int MaxShuffles = 8;
constexpr float ShuffleSeconds = 0.5f;
constexpr float SearchInterval = 1;
constexpr float HintDelay = 5;
constexpr float HintSoundInterval = 4;

}  // namespace

Routine Board::HasMatchesRoutine() {
  GameState& gs = GameManager::GameState();
  while (true) {
    while (moving || paused) co_await NextFrame();
    if (!Search() && !ShuffleUntilSolvable()) {
      Log::w("Shuffle FAILED!");
      // Moves from the failed shuffles may still be running, so they are ended before CreateMatch
      // works on the stones.
      KillShuffleAnimation(boardTiles);
      if (!CreateMatch(boardTiles, gs.match)) {
        Log::w("Creating matches failed");
        // Waiting a frame keeps repeated failure from looping without a pause; the search then
        // starts over.
        co_await NextFrame();
        continue;
      }
    }
    co_await Seconds(SearchInterval);
  }
}

bool Board::Search() {
  GameState& gs = GameManager::GameState();
  return gs.hasMatches = FindMatch(boardTiles, gs.match);
}

bool Board::ShuffleUntilSolvable() {
  Log::w("No Matches!");
  surroundings::PlaySound(Sound::Shuffle);
  surroundings::AnnounceShuffle();
  // The attempts follow one another without a wait, so up to eight shuffles fall in the same
  // frame.
  for (int i = 0; i < MaxShuffles; ++i) {
    ShuffleTiles(boardTiles);
    if (Search()) return true;
  }
  return false;
}

void Board::ShuffleTiles(TileSpan tiles) {
  Log::d("ShuffleTiles()");
  // The search also runs while a short chain is held; its stones are about to leave the finger.
  if (NumTilesSelected() > 0) BreakChainAt(*selectedTiles.Peek());
  // This must precede the reset of the match, because StopHintAnimation finds the hinted tiles
  // through it.
  StopHintAnimation();
  GameState& gs = GameManager::GameState();
  gs.hasMatches = false;
  gs.match.Reset();

  TileList loose;
  for (const auto& tile : tiles) {
    if (tile->IsFlagged(BOFlags::Selectable | BOFlags::CanFall) &&
        !HasAny(tile->stone->Flags1(), BOFlags1::DoNotShuffle))
      loose.push_back(tile);
  }
  // Each pass settles the last open place with a random stone from those still open. With three
  // stones, n = 3 fills index 2 and n = 2 fills index 1; fewer than two stones are left alone.
  for (int n = std::ssize(loose); n >= 2; --n) SwapStones(*loose[Random().Range(0, n)], *loose[n - 1], true);
}

void Board::SwapStones(Tile& lhs, Tile& rhs, bool animated) {
  const auto send = [animated](BoardObject& object, Tile& tile) {
    object.PutOn(tile);
    object.KillAllAnimations();
    if (animated) {
      // A further shuffle can come while the previous move is still running, and two moves would
      // pull at the same stone.
      tween::Kill(object.Host());
      tween::MoveLocal(object, {0, 0}, ShuffleSeconds);
    } else {
      object.Host().SetLocalPosition({0, 0});
    }
  };
  // Both stones are looked up before either is put down, so the second send still has the one that
  // `rhs` held.
  BoardObject& left = *lhs.stone;
  BoardObject& right = *rhs.stone;
  send(left, rhs);
  send(right, lhs);
}

void Board::KillShuffleAnimation(TileSpan tiles) {
  for (const auto& tile : tiles) {
    if (tile->stone) tween::Kill(tile->stone->Host(), true);
  }
}

Routine Board::ShowHintRoutine() {
  float sinceSound = Time::UnscaledDelta();
  bool hadChain = false;
  while (true) {
    co_await NextFrame();
    // Right after a chain the check goes on once, even on the board that its release has paused.
    if (!std::exchange(hadChain, false) && (moving || paused)) continue;
    if (NumTilesSelected() > 0) {
      hadChain = true;
      continue;
    }
    // The sound repeats only while the hint is up, not through every idle stretch of the level.
    if (lastAction > HintDelay && !HintTiles().empty() && (StartHintAnimation() || sinceSound > HintSoundInterval)) {
      // Reached when a stone has just begun its hint, which sounds at once, or when more than four
      // seconds have passed since the last sound.
      sinceSound = 0;
      surroundings::PlaySound(Sound::Hint);
    }
    sinceSound += Time::UnscaledDelta();
  }
}

/// The chain that the last search found; empty when it found none.
Board::TileSpan Board::HintTiles() const {
  const Chain& match = GameManager::GameState().match;
  // A failed search leaves a shorter path on the match, because chains grow one tile at a time and
  // stop at minimumSelection. The length therefore tells a real hint from a leftover.
  return match.Slots().first(match.Length() == minimumSelection ? minimumSelection : 0);
}

bool Board::StartHintAnimation() {
  bool started = false;
  // The compound assignment does not short-circuit, so the remaining stones are triggered even
  // after the first has started.
  for (const auto& tile : HintTiles()) started |= AnimTriggerHint(*tile);
  return started;
}

void Board::StopHintAnimation() {
  for (const auto& tile : HintTiles()) AnimResetHint(*tile);
}

bool Board::AnimTriggerHint(const Tile& tile) {
  if (!tile.stone || tile.stone->State() != BOAnimState::Default) return false;
  tile.stone->StartHint();
  return true;
}

void Board::AnimResetHint(const Tile& tile) {
  if (tile.stone && tile.stone->State() == BOAnimState::Hint) tile.stone->StopHint();
}

}  // namespace game
