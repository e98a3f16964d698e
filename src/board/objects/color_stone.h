#pragma once

#include "board/objects/special_stone.h"

namespace game {

/// Has every colour, so a chain can change colour on it. All of them shimmer in step.
class ColorStone : public SpecialStone {
 public:
  void Bind(engine::Fields& fields) override;
  BOFlags GetFlags() const override { return BOFlags::Special | BOFlags::Selectable | BOFlags::CanFall; }
  BOFlags1 GetFlags1() const override { return BOFlags1::DoNotShuffle; }

 private:
  void OnEnableStone() override;
  void OnDisable() override;
  engine::Routine OnSelected() override;
  void OnDeselected() override;
  void Activate(IntPosition, int) override {}

  static inline int ColorStoneCount = 0;

  engine::Ref<engine::ParticleSystem> stonePS;
};

}  // namespace game
