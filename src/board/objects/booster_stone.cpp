/*
 * Lends a booster the colour of the chain that it joins and switches its effects. OnSelected swaps
 * the colour in and keeps the booster's own in `initialBoosterColor`; OnDeselected puts it back.
 * The effects change through SetFxState, which leaves at most one of them active.
 */
#include "board/objects/booster_stone.h"

#include "battle/actors/hero.h"
#include "board/board.h"
#include "board/objects/stone.h"
#include "effects/labels/floating_label_manager.h"
#include "engine/scene/fields.h"
#include "flow/game_manager.h"

namespace game {

using namespace engine;

void BoosterStone::Bind(Fields& fields) {
  BlastStone::Bind(fields);
  fields.Optional("fxIdle", fxIdle);
  fields.Optional("fxSelect", fxSelect);
  fields.Optional("fxActivate", fxActivate);
  fields("fxActivateDuration", fxActivateDuration);
}

BOFlags BoosterStone::GetFlags() const {
  return BOFlags::Special | BOFlags::Selectable | BOFlags::CanFall | BOFlags::Booster;
}

bool BoosterStone::PreviewSelects(const Tile& tile) const { return Selects(tile) && !tile.IsSelected(); }

void BoosterStone::SetFxState(FxState state) {
  // Setting the same state again does nothing. The state starts as None, so the first Idle does
  // get through.
  if (std::exchange(fxState, state) == state) return;
  if (fxIdle) fxIdle->SetActive(state == FxState::Idle);
  if (fxSelect) fxSelect->SetActive(state == FxState::Selected);
  if (fxActivate) fxActivate->SetActive(state == FxState::Activate);
}

void BoosterStone::OnEnableStone() {
  BlastStone::OnEnableStone();
  SetFxState(FxState::Idle);
  chainColor = StoneColor::Null;
  initialBoosterColor = parent->color;
}

Routine BoosterStone::OnSelected() {
  SetFxState(FxState::Selected);
  // A booster cannot start a chain, so the front tile holds another stone, whose colour is the one
  // to take.
  chainColor = GetBoard().SelectedTiles().front()->GetColor();
  initialBoosterColor = std::exchange(parent->color, chainColor);
  Preview(parent->tile->coord);
  co_return;
}

void BoosterStone::OnDeselected() {
  SetFxState(FxState::Idle);
  // The chain's colour is still in place during this call; the booster's own returns last.
  BlastStone::OnDeselected();
  chainColor = StoneColor::Null;
  parent->color = initialBoosterColor;
}

void BoosterStone::Activate(IntPosition pos, int selectedIndex) {
  SetFxState(FxState::Activate);
  BlastStone::Activate(pos, selectedIndex);
}

void BoosterStone::ActivateLabel() {
  if (const auto hero = GetHero()) GameManager::FloatingLabelManager()->PlayAroundBomb(*hero);
}

}  // namespace game
