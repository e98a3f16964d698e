#pragma once

#include <functional>

#include "board/objects/board_object.h"

namespace game {

class Hero;
class SpecialStone;

/// What the player chains. `Remove` only asks; the board's remover then calls `ExecRemove`, and the stone flies to the
/// hero of its colour or shrinks away. It keeps its cell until that is over.
class Stone : public BoardObject {
 public:
  /// Colour stones and idle boosters have every colour.
  StoneColor color = StoneColor::Null;
  /// The behaviour beside it, if any.
  engine::Ref<SpecialStone> special;

  void Bind(engine::Fields& fields) override;

  // Looks
  static void LoadStoneMaterials();
  /// Greys it while its hero is dead. Without `hero`, that of its colour is looked up.
  void UpdateMaterial(engine::Ref<Hero> hero = nullptr);
  /// Tints every stone that shares its material.
  void SetStoneColor(engine::Color tint);
  void Repaint(StoneColor newColor, engine::Sprite normal, engine::Sprite selected);

  // The chain
  void Selected(bool byTouch) override;
  void Deselected() override;

  // Removal
  void Remove(RMFlags how, int selectedIndex) override;
  void ExecRemove(RMFlags how);
  /// Takes off a ghost or a layer of jelly.
  void MatchNear() override;
  bool DestroyedByBomb() const { return destroyedByBomb; }

  // Its special; both work on a stone that is back in the pool
  /// Only when it is its hero's kind of special.
  void ActivateLabel();
  void ActivateSpecial(engine::Ref<Tile> currentTile, int selectedIndex);

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  bool IsHeroSpecial() const { return special && !StoneTypeExt::DoesExplode(type); }
  void ShowSprite();
  void Uncover();
  void LoseJelly();
  void ShowJellyLeft();

  // stone_removal.cpp
  void BreakClaw();
  void HitSurroundings();
  void FlyToHero(engine::Vec2 destination);
  void FlyCopy(engine::Vec2 destination, float delay);
  void Fly(const engine::Ref<engine::SpriteRenderer>& flyer, engine::Vec2 destination, float delay,
           std::function<void()> arrived);
  void PlayFlash(float seconds);
  void Shrink(engine::Object& part, float delay);
  void ActivateWithoutHero();
  void End();
  void ReturnToPool();

  static inline engine::Material liveStoneMaterial;
  static inline engine::Material deadStoneMaterial;
  static inline engine::Material colorStoneMaterial;

  engine::Ref<engine::SpriteRenderer> srendererAdditive;
  bool destroyedByBomb = false;
};

}  // namespace game
