#pragma once

#include "board/objects/object_flags.h"
#include "engine/scene/component.h"

namespace game {

class Block;

/// The behaviour of a block. In a template it comes after the `Block`, whose flags it replaces.
class SpecialBlock : public engine::Component {
 public:
  /// The block was broken; once for each time that it counts.
  virtual void Triggered() {}
  /// The block got its island's sprites.
  virtual void UpdateAssets() {}

 protected:
  /// Joins the block and gives it these flags and its level.
  void Attach(BOFlags flags, int level);

  engine::Ref<Block> parent;
};

class FallingBlock : public SpecialBlock {
 public:
  void Bind(engine::Fields& fields) override;
  void UpdateAssets() override;

 private:
  void Awake() override { Attach(BOFlags::Breakable | BOFlags::CanFall, MatchesRequired); }

  int MatchesRequired = 1;
};

class NonFallingBlock : public SpecialBlock {
 public:
  void Bind(engine::Fields& fields) override;
  void UpdateAssets() override;

 private:
  void Awake() override { Attach(MatchesRequired == 0 ? BOFlags::None : BOFlags::Breakable, MatchesRequired); }

  /// 0 is unbreakable.
  int MatchesRequired = 1;
};

/// Grows into a neighbouring cell after each turn in which none of its kind was broken.
class SpreadingBlock : public SpecialBlock {
 private:
  void OnEnable() override;
};

/// Heals every living hero when it breaks.
class HealthPotion : public SpecialBlock {
 public:
  float HealPercentage = 0.2f;

  void Bind(engine::Fields& fields) override;
  void Triggered() override;

 private:
  void Awake() override { Attach(BOFlags::Special | BOFlags::Breakable | BOFlags::CanFall, 1); }
};

}  // namespace game
