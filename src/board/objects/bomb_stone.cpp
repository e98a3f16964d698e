/*
 * Works out which tiles a bomb reaches, what a hit does to a tile and how the blast looks and
 * sounds. The direction chooses between a line and a square. With a hero, the preview waits until
 * the link to the hero lands; without one it appears at once.
 */
#include "board/objects/bomb_stone.h"

#include <algorithm>

#include "battle/actors/hero.h"
#include "board/board.h"
#include "board/objects/stone.h"
#include "board/surroundings.h"
#include "effects/labels/floating_label_manager.h"
#include "engine/anim/particle_system.h"
#include "engine/scene/fields.h"
#include "flow/game_manager.h"
#include "flow/sound.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(BombStone);

void BombStone::Bind(Fields& fields) {
  BlastStone::Bind(fields);
  fields("width", width);
  fields("direction", direction);
}

BOFlags BombStone::GetFlags() const {
  return BOFlags::Special | BOFlags::Selectable | BOFlags::SelectableAsFirst | BOFlags::CanFall | BOFlags::CanMultiply;
}

BlastStone::Area BombStone::AreaAround(IntPosition pos) const {
  const Board& board = GetBoard();
  // This bomb is an Around one as well, so the test must come before the square below.
  if (IsAllBomb()) return {board.Tiles().begin(), board.Tiles().end()};

  Area area;
  if (direction == BombDirection::Around) {
    board.IterateSurroundingTilesN(board.GetTile(pos).Get(), width, [&](Tile& tile) {
      area.push_back(tile);
      return true;
    });
    return area;
  }
  const IntPosition step = direction == BombDirection::Vertical ? IntPosition(0, 1) : IntPosition(1, 0);
  // The reach counts to both sides and includes the centre. With width 2 at x 1 it asks for x -1
  // to 3, and the tile off the board is dropped.
  for (int i = -width; i <= width; ++i) {
    if (const auto tile = board.GetTile(pos + step.Scale(i))) area.push_back(tile);
  }
  return area;
}

Routine BombStone::OnSelected() {
  if (!GetHero()) {
    Preview(parent->tile->coord);
    co_return;
  }
  // By the time of the impact, the board has moved the preview to the chain's end.
  oldPosition = parent->tile->coord;
  co_await LinkToHero([this] {
    Preview(oldPosition);
    HeroParticles(2).Play();
    ImpactEffect->Emit(30);
  });
}

void BombStone::Hit(Tile& tile, int selectedIndex) {
  // A block takes a single hit and is not removed outright. Elsewhere, a true result from
  // StripCover ends the hit, so the stone stays.
  if (tile.HasBlock()) {
    tile.stone->MatchNear();
  } else if (!StripCover(tile, selectedIndex) && Selects(tile)) {
    tile.stone->Remove(RMFlags::ByBomb, selectedIndex);
  }
}

void BombStone::ShowBlast(IntPosition pos) {
  Board& board = GetBoard();
  const auto hero = GetHero();
  if (direction == BombDirection::Around) {
    if (!hero) return;
    board.AnimateAroundBomb(hero->heroColor, pos, direction);
    surroundings::PlaySound(Sound::Game_Bomb_Around);
    return;
  }

  const bool vertical = direction == BombDirection::Vertical;
  surroundings::PlaySound(vertical ? Sound::Game_Bomb_Vertical : Sound::Game_Bomb_Horizontal);
  const int before = vertical ? pos.y : pos.x;
  const int after = (vertical ? board.Height() : board.Width()) - 1 - before;
  // Clipped to the board, so the effect does not run over the edge: on a board 7 wide, with x 1
  // and reach 2, `after` is 5 and `before` 1, which gives 2 and 1.
  if (hero) board.AnimateLineBomb(hero->heroColor, pos, direction, std::min(width, after), std::min(width, before));
}

void BombStone::ActivateLabel() {
  const auto hero = GetHero();
  if (!hero) return;
  FloatingLabelManager& labels = *GameManager::FloatingLabelManager();
  switch (direction) {
    case BombDirection::Horizontal: return labels.PlayHorizontalBomb(*hero);
    case BombDirection::Vertical: return labels.PlayVerticalBomb(*hero);
    case BombDirection::Around: return labels.PlayAroundBomb(*hero);
  }
}

}  // namespace game
