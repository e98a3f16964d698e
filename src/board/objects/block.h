#pragma once

#include <string>
#include <vector>

#include "board/objects/board_object.h"

namespace game {

class SpecialBlock;

/// An obstacle. It loses a level when a stone beside it is removed, at most once in a chain; the `SpecialBlock` beside
/// it says what kind it is. Once removed it keeps its cell for a second, while its pieces fly.
class Block : public BoardObject {
 public:
  engine::Ref<SpecialBlock> special;
  /// By level, from 0.
  std::vector<engine::Sprite> spritesLevels;
  /// Empty for the plain one.
  std::string destroyAnimation;

  void Bind(engine::Fields& fields) override;

  /// The hits that it still takes; 0 when it is unbreakable or broken.
  int Level() const { return FieldValue(Flags(), BOFlags::MatchesRequired); }
  bool Spreads() const { return IsFlagged(BOFlags::Booster); }
  bool WasHitInThisChain() const { return IsFlagged(BOFlags::CanMultiply); }

  void Remove(RMFlags how, int selectedIndex) override;
  void MatchNear() override;
  /// Breaks it whatever its level.
  void DestroyBlock();
  void Selected(bool) override {}
  void Deselected() override {}
  void SetAssets(engine::Ref<IslandAssets> value) override;

 private:
  void Awake() override;
  void Start() override { ShowLevel(); }
  void StartedSelection() { ClearFlag(BOFlags::CanMultiply); }
  /// Marks it as hit in this chain, unless it was already or cannot be.
  bool TakeHit();
  void ShowLevel();
  void PlayBreakAnimation();

  bool removed = false;
};

}  // namespace game
