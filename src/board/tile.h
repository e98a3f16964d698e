#pragma once

#include <array>
#include <string>

#include "board/objects/board_object.h"
#include "board/tile_side.h"

namespace game {

class SpecialStone;
class Stone;
class Wall;

/// One cell of the board. Every query answers false, zero or null for an empty cell; a "stone" is any object but a
/// block.
class Tile : public engine::Component {
 public:
  /// In the order of `TileSides`.
  using Walls = std::array<engine::Ref<Wall>, 4>;

  IntPosition coord;
  /// The stone or block on it.
  engine::Ref<BoardObject> stone;
  /// Only those that it owns; `Board::GetWalls` adds its neighbours'.
  Walls walls;
  /// Scratch for the chain search: the depth at which it was pushed.
  int MatchLevel = 0;

  // What it holds
  bool HasStone() const { return stone && !stone->IsFlagged(BOFlags::Block); }
  bool HasBlock() const { return IsFlagged(BOFlags::Block); }
  bool HasStoneOfColor(StoneColor color) const { return HasAny(GetColor(), color); }
  /// Blocks count too.
  bool HasStoneOfType(StoneType type) const { return stone && stone->type == type; }
  engine::Ref<Stone> GetStone() const;
  engine::Ref<SpecialStone> GetSpecial() const;
  StoneColor GetColor() const;
  engine::Ref<engine::SpriteRenderer> GetStoneRenderer() const { return HasStone() ? stone->Renderer() : nullptr; }

  // Its object's flags
  bool IsFlagged(BOFlags flags) const { return stone && stone->IsFlagged(flags); }
  bool IsOfType(BOFlags flags) const { return HasStone() && stone->IsFlagged(flags); }
  bool IsSpecial() const { return IsFlagged(BOFlags::Special); }
  bool IsSelectable() const { return IsFlagged(BOFlags::Selectable) && !IsGhosted() && JellyTurns() == 0; }
  bool IsSelectableAsFirst() const { return IsFlagged(BOFlags::SelectableAsFirst); }
  /// A bomb or booster that went off counts as selected.
  bool IsSelected() const { return IsFlagged(BOFlags::Selected) || IsFlagged(BOFlags::Booster); }
  bool CanFall() const { return IsFlagged(BOFlags::CanFall); }
  bool HasFallingStoneOrBlock() const { return CanFall(); }
  bool IsBooster() const;
  bool IsClawed() const { return IsOfType(BOFlags::Clawed); }
  bool IsStatic() const { return IsClawed(); }
  bool IsGhosted() const { return IsOfType(BOFlags::Ghosted); }
  int JellyTurns() const { return HasStone() ? FieldValue(stone->Flags(), BOFlags::Jelly) : 0; }
  int GetMultiplier() const { return stone && stone->TakesMultiplier() ? stone->multiplier : 0; }
  void SetSelectable(bool value);
  void SetSelectableAsFirst(bool value);
  void SaveFlags();
  /// A claw that broke meanwhile stays broken.
  void RestoreFlags();

  // Looks
  void SetAssets(const IslandAssets& assets);
  /// 0 or 1.
  void ShowEmptySprite(int index);
  /// For rings and the blast marker.
  const engine::Ref<engine::SpriteRenderer>& AnimSprite() const { return animSprite; }
  void SelectedByBomb();
  void DeselectedByBomb();

  /// Levels in the order of `TileSides`; 0 is no wall.
  const Walls& AddWalls(const std::array<int, 4>& wallno, IslandAssets& assets);

  // Modifiers; each returns whether it applied
  static bool ClawStone(Stone* stone);
  static bool GhostStone(Stone* stone);
  static bool JellyStone(Stone* stone, int turns);
  /// With `baseLine` it is also what `ResetMultiplier` returns to.
  static bool MultiplyStone(BoardObject* stone, int multiplier, bool baseLine);
  static bool ResetMultiplier(BoardObject* stone, int multiplierBaseOffset);

 private:
  void Awake() override;
  void OnEnable() override { SaveFlags(); }
  Wall& AddWall(std::string name, TileSide side, int level, IslandAssets& assets);

  std::array<engine::Sprite, 2> emptySprites;
  engine::Ref<engine::SpriteRenderer> animSprite;
  engine::Tween markerRotation;
};

}  // namespace game
