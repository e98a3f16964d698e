#pragma once

#include "board/objects/object_flags.h"
#include "board/stone_type.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace engine {
class Label;
}

namespace game {

class Board;
class IslandAssets;
class Tile;

enum class BOAnimState { Default, Fall, Hint, Selected };

/// What lies on a cell: a `Stone` or a `Block`.
class BoardObject : public engine::Component {
 public:
  StoneType type = StoneType::Empty;
  engine::Sprite sprite;
  engine::Sprite spriteSelected;
  /// Null once it has left the board.
  engine::Ref<Tile> tile;
  /// It counts this many times and once more.
  int multiplier = 0;

  void Bind(engine::Fields& fields) override;

  // What the board does to it
  /// `selectedIndex` is its place in the chain, or that of the special that removes it, or -1.
  virtual void Remove(RMFlags how, int selectedIndex) = 0;
  /// A stone beside it was removed, or a blast reached it.
  virtual void MatchNear() = 0;
  virtual void Selected(bool byTouch) = 0;
  virtual void Deselected() = 0;
  virtual void SetAssets(engine::Ref<IslandAssets> value) { assets = std::move(value); }
  const engine::Ref<IslandAssets>& Assets() const { return assets; }
  Board& GetBoard() const;
  /// Makes it that tile's object and child, where it stands.
  void PutOn(Tile& newTile);
  /// Changes whenever it returns to the pool, so that delayed work can tell it from its next use.
  int Life() const { return life; }

  // Flags
  BOFlags Flags() const { return flags; }
  void SetFlags(BOFlags value) { flags = value; }
  BOFlags1 Flags1() const { return flags1; }
  void SetFlags1(BOFlags1 value) { flags1 = value; }
  bool IsFlagged(BOFlags all) const { return HasAll(flags, all); }
  void SetFlag(BOFlags bits, bool on = true) { flags = on ? flags | bits : flags & ~bits; }
  void ClearFlag(BOFlags bits) { SetFlag(bits, false); }
  void SaveFlags();
  void RestoreFlags();
  bool TakesMultiplier() const;

  // Looks
  const engine::Ref<engine::SpriteRenderer>& Renderer() const { return srenderer; }
  /// The overlay, for claws, jelly and flip-books.
  const engine::Ref<engine::SpriteRenderer>& SpecialRenderer() const { return srenderer1; }
  engine::Object& SpriteTransform() const { return srenderer->Host(); }
  engine::Object& SpecialTransform() const { return srenderer1->Host(); }
  /// The multiplier's label; may be null.
  const engine::Ref<engine::Label>& SpecialText() const { return specialText; }
  /// Of its sprite and overlay.
  void SetDrawOrder(int order);

  // Squash and stretch
  BOAnimState State() const { return state; }
  void StartFall();
  void StopFall();
  void StartHint();
  void StopHint() { Deselect(); }
  void Select();
  void Deselect();
  /// Jumps from a point of the world onto its cell. The caller may append to the sequence.
  engine::Tween Throw(engine::Vec2 from, float delay);
  bool IsBeingThrown() const { return throwSeq.IsAlive(); }
  void KillAllAnimations();

 protected:
  /// Ends its animations and its life.
  void Retire();
  /// Upright and at rest on its cell, as it comes out of the pool.
  void StandStill();

  engine::Ref<engine::SpriteRenderer> srenderer;
  engine::Ref<engine::SpriteRenderer> srenderer1;
  engine::Ref<engine::Label> specialText;
  engine::Ref<IslandAssets> assets;

 private:
  struct Pose;

  engine::Tween Animate(BOAnimState newState, std::initializer_list<Pose> poses);
  void ShowPose(engine::Vec2 scale, float y);
  void Breathe();
  void FinishAnimation();

  BOFlags flags = BOFlags::None;
  BOFlags1 flags1 = BOFlags1::None;
  BOFlags flagsSaved = BOFlags::None;
  BOFlags1 flags1Saved = BOFlags1::None;
  int life = 0;
  BOAnimState state = BOAnimState::Default;
  /// Moves both renderers alike.
  engine::Tween animation;
  engine::Tween throwSeq;
};

}  // namespace game
