/*
 * Implements a board cell: lookups on the object it holds, the marker and ring sprite, its walls,
 * and the modifiers put on stones. The modifiers are static and work on the object passed in,
 * recording their state in its flags and showing it through a sprite or label. Saved flags are
 * taken when the tile is enabled and can be brought back later, apart from a broken claw.
 */
#include "board/tile.h"

#include <algorithm>

#include "board/objects/special_stone.h"
#include "board/objects/stone.h"
#include "board/wall.h"
#include "effects/anim/anim_util.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "foundation/config/config.h"
#include "foundation/content/content_manager.h"
#include "foundation/content/island_assets.h"
#include "foundation/core/utils.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(Tile);

namespace {

// Ghosts and jelly take both flags away, so a covered stone can neither start nor join a chain.
constexpr BOFlags Chainable = BOFlags::Selectable | BOFlags::SelectableAsFirst;
constexpr float MarkerTurnSeconds = 3;

bool CanShowMultiplier(const BoardObject* stone) { return stone && stone->SpecialText() && stone->TakesMultiplier(); }

// Needs a stone with a label, which CanShowMultiplier checks beforehand. The label counts the
// stone itself: multiplier 2 reads x3, and 0 clears the text.
void SetMultiplier(BoardObject& stone, int multiplier, bool baseLine) {
  stone.multiplier = std::clamp(multiplier, 0, Config::MaxStoneMultiplier);
  // Stores the clamped value, so a later reset starts from a number within range.
  if (baseLine) stone.SetFlags(WithField(stone.Flags(), BOFlags::Multiplier, stone.multiplier));
  stone.SpecialText()->SetText(stone.multiplier > 0 ? Format(Utils::X_AMOUNT_FORMAT, stone.multiplier + 1) : "");
}

}  // namespace

void Tile::Awake() { animSprite = Host().Find("AnimSprite")->Get<SpriteRenderer>(); }

Ref<Stone> Tile::GetStone() const { return stone.As<Stone>(); }

Ref<SpecialStone> Tile::GetSpecial() const { return IsOfType(BOFlags::Special) ? GetStone()->special : nullptr; }

// The cast relies on HasStone: whatever is not a block is a Stone.
StoneColor Tile::GetColor() const { return HasStone() ? static_cast<const Stone&>(*stone).color : StoneColor::Null; }

bool Tile::IsBooster() const {
  const auto special = GetSpecial();
  return special && HasAny(special->GetFlags(), BOFlags::Booster);
}

void Tile::SetSelectable(bool value) {
  if (stone) stone->SetFlag(BOFlags::Selectable, value);
}

void Tile::SetSelectableAsFirst(bool value) {
  if (stone) stone->SetFlag(BOFlags::SelectableAsFirst, value);
}

void Tile::SaveFlags() {
  if (HasStone()) stone->SaveFlags();
}

void Tile::RestoreFlags() {
  if (!HasStone()) return;
  // Read before the restore, which would otherwise lose a claw broken since the flags were saved.
  const BOFlags declawed = stone->Flags() & BOFlags::DeClaw;
  stone->RestoreFlags();
  stone->SetFlag(declawed);
}

void Tile::SetAssets(const IslandAssets& assets) { emptySprites = {assets.Square0Sprite, assets.Square1Sprite}; }

void Tile::ShowEmptySprite(int index) {
  // An index other than 0 or 1 throws.
  Host().Find("Sprite")->Get<SpriteRenderer>()->SetSprite(emptySprites.at(index));
}

void Tile::SelectedByBomb() {
  // The running rotation doubles as the sign that the marker is shown, so repeated calls change
  // nothing.
  if (markerRotation.IsAlive()) return;
  // A ring may be spreading on the same renderer.
  tween::Kill(animSprite, true);
  // The marker needs normal size, whatever scale a ring left behind.
  animSprite->Host().SetLocalScale(1);
  animSprite->SetSprite(ContentManager::GetSprite("selected"));
  markerRotation = AnimUtil::Rotate(animSprite, MarkerTurnSeconds);
}

void Tile::DeselectedByBomb() {
  if (!markerRotation.IsAlive()) return;
  animSprite->SetSprite({});
  markerRotation.Kill(true);
}

const Tile::Walls& Tile::AddWalls(const std::array<int, 4>& wallno, IslandAssets& assets) {
  constexpr std::array Names{"WallTop", "WallRight", "WallBottom", "WallLeft"};
  for (std::size_t i = 0; i < walls.size(); ++i) {
    // Walls, names and levels share one index and must keep the order of TileSides. A level of 0
    // leaves the slot untouched.
    if (wallno[i] != 0) walls[i] = AddWall(Names[i], TileSides[i], wallno[i], assets);
  }
  return walls;
}

Wall& Tile::AddWall(std::string name, TileSide side, int level, IslandAssets& assets) {
  Wall& wall = *Template<Wall>("Wall").Instantiate(this);
  wall.Host().SetName(std::move(name));
  wall.Init(side, level, assets);
  return wall;
}

bool Tile::ClawStone(Stone* stone) {
  if (!stone) return false;
  // Without CanFall the stone stays where it is until Stone::BreakClaw clears the claw.
  stone->SetFlags((stone->Flags() & ~BOFlags::CanFall) | BOFlags::Clawed);
  stone->SpecialRenderer()->SetSprite(ContentManager::GetSprite("stone_special_claw"));
  return true;
}

bool Tile::GhostStone(Stone* stone) {
  if (!stone) return false;
  // Unlike the claw and jelly, the ghost replaces the stone's main sprite and leaves CanFall
  // alone.
  stone->SetFlags((stone->Flags() & ~Chainable) | BOFlags::Ghosted);
  stone->Renderer()->SetSprite(ContentManager::GetSprite("stone_special_ghost"));
  return true;
}

bool Tile::JellyStone(Stone* stone, int turns) {
  if (!stone) return false;
  // The turns are kept in a field within the flags: 2 turns store 2 and show the sprite
  // stone_special_jelly2. Jelly also stops the stone from falling.
  stone->SetFlags(WithField(stone->Flags() & ~(Chainable | BOFlags::CanFall), BOFlags::Jelly, turns));
  stone->SpecialRenderer()->SetSprite(ContentManager::GetSprite(Format("stone_special_jelly{0}", turns)));
  return true;
}

bool Tile::MultiplyStone(BoardObject* stone, int multiplier, bool baseLine) {
  if (!CanShowMultiplier(stone)) return false;
  SetMultiplier(*stone, multiplier, baseLine);
  // A multiplier of 0 has no label text to punch, but still counts as applied.
  if (stone->multiplier > 0) {
    Object& label = stone->SpecialText()->Host();
    // Completed, since a punch ends where it began: one cut short would leave the label stretched for good.
    tween::Kill(label, true);
    tween::PunchScale(label, {0, 0.75f}, 0.2f, 2, 1);
  }
  return true;
}

bool Tile::ResetMultiplier(BoardObject* stone, int multiplierBaseOffset) {
  if (!CanShowMultiplier(stone)) return false;
  // Base 1 with offset 1 gives multiplier 2 and the label x3. The result becomes the new base, so
  // repeated calls with an offset add up until the clamp stops them.
  SetMultiplier(*stone, FieldValue(stone->Flags(), BOFlags::Multiplier) + multiplierBaseOffset, true);
  return true;
}

}  // namespace game
