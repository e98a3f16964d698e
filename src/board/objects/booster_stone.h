#pragma once

#include "board/objects/blast_stone.h"
#include "board/stone_color.h"

namespace game {

/// A stone that the player throws in. It cannot start a chain, takes the colour of the one that it joins, and fires
/// when that is released.
class BoosterStone : public BlastStone {
 public:
  enum class FxState { None, Idle, Selected, Activate };

  void Bind(engine::Fields& fields) override;
  BOFlags GetFlags() const override;
  BOFlags1 GetFlags1() const override { return BOFlags1::DoNotShuffle; }
  void ActivateLabel() override;
  float RemoveInPlaceDelay() const override { return fxActivateDuration; }
  float RemoveFlyingDelay() const override { return fxActivateDuration; }

 protected:
  void OnEnableStone() override;
  engine::Routine OnSelected() override;
  void OnDeselected() override;
  void Activate(IntPosition pos, int selectedIndex) override;
  /// What is selected already, or has gone off, is left as it is.
  bool PreviewSelects(const Tile& tile) const override;
  void SetFxState(FxState state);

  /// `Null` outside a chain.
  StoneColor chainColor = StoneColor::Null;
  engine::Ref<engine::Object> fxActivate;

 private:
  engine::Ref<engine::Object> fxIdle;
  engine::Ref<engine::Object> fxSelect;
  float fxActivateDuration = 0.25f;
  FxState fxState = FxState::None;
  StoneColor initialBoosterColor = StoneColor::Null;
};

}  // namespace game
