/*
 * Keeps a stone's looks, flags and tile in step while it is enabled, chained, uncovered and set
 * off. Selecting and deselecting mirror each other: flag, board events, sprite, then the special's
 * own reaction. Ghost and jelly come off through MatchNear, which gives back the ability to be
 * chained. Many methods read the flags to decide what to show, so the flags are changed before the
 * sprite or material is refreshed.
 */
#include "board/objects/stone.h"

#include "battle/actors/hero.h"
#include "board/board.h"
#include "board/draw_order.h"
#include "board/flip_book.h"
#include "board/objects/special_stone.h"
#include "board/surroundings.h"
#include "engine/scene/fields.h"
#include "foundation/content/content_manager.h"
#include "foundation/content/definition_records.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(Stone);

namespace {
constexpr BOFlags Chainable = BOFlags::Selectable | BOFlags::SelectableAsFirst;
}

void Stone::Bind(Fields& fields) {
  BoardObject::Bind(fields);
  fields("color", color);
  fields.Optional("srendererAdditive", srendererAdditive);
}

void Stone::Awake() { special = Host().Get<SpecialStone>(); }

void Stone::OnEnable() {
  // A fresh set of flags wipes what an earlier use left behind. It comes before ShowSprite and
  // UpdateMaterial, which read Selected and Ghosted.
  SetFlags(Chainable | BOFlags::CanFall | BOFlags::CanMultiply);
  multiplier = 0;
  SetDrawOrder(DrawOrder::Resting);
  StandStill();
  SpriteTransform().SetLocalRotation(0);
  ShowSprite();
  UpdateMaterial();
}

void Stone::OnDisable() {
  // The cell may already hold another stone, whose entry must not be wiped.
  if (tile && tile->stone.Get() == this) tile->stone = nullptr;
  tile = nullptr;
}

void Stone::LoadStoneMaterials() {
  liveStoneMaterial = ContentManager::GetMaterial("StoneMaterial");
  deadStoneMaterial = ContentManager::GetMaterial("StoneMaterialDead");
  colorStoneMaterial = ContentManager::GetMaterial("ColorStoneMaterial");
}

void Stone::UpdateMaterial(Ref<Hero> hero) {
  if (!hero) hero = surroundings::HeroOfColor(color);
  // The order matters: a ghost looks alive even if its hero is dead, and a hero outranks the
  // colour stone's material. A stone that fits no case keeps the material it has.
  if (IsFlagged(BOFlags::Ghosted)) {
    srenderer->SetMaterial(liveStoneMaterial);
  } else if (hero) {
    srenderer->SetMaterial(hero->IsDead() ? deadStoneMaterial : liveStoneMaterial);
  } else if (type == StoneType::ColorStone) {
    srenderer->SetMaterial(colorStoneMaterial);
  }
}

void Stone::SetStoneColor(Color tint) { srenderer->SharedMaterial()->tint = tint; }

void Stone::Repaint(StoneColor newColor, Sprite normal, Sprite selected) {
  color = newColor;
  sprite = std::move(normal);
  spriteSelected = std::move(selected);
  ShowSprite();
  UpdateMaterial();
}

void Stone::ShowSprite() { srenderer->SetSprite(IsFlagged(BOFlags::Selected) ? spriteSelected : sprite); }

void Stone::Selected(bool byTouch) {
  if (IsFlagged(BOFlags::Ghosted)) return;
  // Marked before the early return, so a stone that was already selected still records the touch.
  // ActivateSpecial depends on that mark.
  if (byTouch) SetFlags1(Flags1() | BOFlags1::SelectedByTouch);
  if (IsFlagged(BOFlags::Selected)) return;

  SetFlag(BOFlags::Selected);
  // The stone counts once plus its multiplier: 2 raises the event three times. Deselected raises
  // as many, so listeners stay balanced only if the multiplier does not change in between.
  for (int i = 0; i <= multiplier; ++i) GetBoard().OnTileSelected.Raise(*tile);
  Select();
  ShowSprite();
  if (special) special->Selected();
}

void Stone::Deselected() {
  if (IsFlagged(BOFlags::Ghosted) || !IsFlagged(BOFlags::Selected)) return;

  ClearFlag(BOFlags::Selected);
  SetFlags1(Flags1() & ~BOFlags1::SelectedByTouch);
  for (int i = 0; i <= multiplier; ++i) GetBoard().OnTileDeselected.Raise(*tile);
  Deselect();
  ShowSprite();
  if (special) special->Deselected();
}

void Stone::MatchNear() {
  // Only one cover goes per match: a ghosted stone keeps its jelly for a later one.
  if (IsFlagged(BOFlags::Ghosted)) {
    Uncover();
  } else {
    LoseJelly();
  }
}

void Stone::Uncover() {
  SetFlags((Flags() & ~BOFlags::Ghosted) | Chainable);
  ShowSprite();
  // A ghosted stone always looks alive; once uncovered it must show whether its hero still is.
  UpdateMaterial();
  PlayFlipBook(srenderer1, "metal_explosion");
}

void Stone::LoseJelly() {
  const int layers = FieldValue(Flags(), BOFlags::Jelly);
  // The field can hold 0 to 3; without jelly there is nothing to lose, and 3 is left untouched.
  if (layers != 1 && layers != 2) return;
  SetFlags(WithField(Flags(), BOFlags::Jelly, layers - 1));
  // The last layer makes the stone chainable at once, while falling waits for ShowJellyLeft. From
  // 2 layers it drops to 1 and stays unchainable.
  if (layers == 1) SetFlag(Chainable);
  // Life is remembered so that a burst ending after the stone's life has changed does not touch
  // its new state.
  PlayFlipBook(srenderer1, "jelly_explosion", {this, [this, life = Life()] {
                                                 if (Life() == life) ShowJellyLeft();
                                               }});
}

/// A stone that lost its last layer falls only now, after the burst.
void Stone::ShowJellyLeft() {
  // Read again and not passed in, because another match may have taken a layer during the burst.
  const int layers = FieldValue(Flags(), BOFlags::Jelly);
  if (layers > 0) {
    Tile::JellyStone(this, layers);
  } else {
    SetFlag(BOFlags::CanFall);
  }
}

void Stone::ActivateLabel() {
  const auto hero = surroundings::HeroOfColor(color);
  if (special && hero && hero->Definition().specialGem == type) special->ActivateLabel();
}

void Stone::ActivateSpecial(Ref<Tile> currentTile, int selectedIndex) {
  if (!special) return;
  // A stone hit by a bomb goes off where it is, but one that the player also touched counts as
  // part of the chain and goes off at the chain's end.
  const bool caughtInBlast = destroyedByBomb && !HasAny(Flags1(), BOFlags1::SelectedByTouch);
  const Ref<Tile> chainEnd = GetBoard().LastTileSelected();
  // Without a chain end the stone's own tile serves; if that is null too, the special gets
  // IntPosition::Null.
  const Ref<Tile> center = caughtInBlast || !chainEnd ? currentTile : chainEnd;

  surroundings::SplashFrontEnemy();
  special->ActivateSpecialStone(center ? center->coord : IntPosition::Null, selectedIndex);
  special->PlayActivateSound();
}

}  // namespace game
