/*
 * Keeps one endless hue animation running on a material that the stones share while at least one
 * is enabled. `ColorStoneCount` decides: the first stone starts the tween and the last one stops
 * it, so OnEnableStone and OnDisable must balance.
 */
#include "board/objects/color_stone.h"

#include "engine/anim/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(ColorStone);

namespace {

constexpr float HueTurnSeconds = 3;

Material::Values& Shimmer() { return *Material::Named("ColorStoneMaterial"); }

}  // namespace

void ColorStone::Bind(Fields& fields) {
  SpecialStone::Bind(fields);
  fields("stonePS", stonePS);
}

void ColorStone::OnEnableStone() {
  if (++ColorStoneCount > 1) return;
  tween::Member(Shimmer(), Shimmer().hsbc.x, 1, HueTurnSeconds).SetEase(Ease::Linear).SetLoops(Endless);
}

void ColorStone::OnDisable() {
  if (--ColorStoneCount > 0) return;
  tween::Kill(Shimmer());
  // The tween stops at whatever hue it had reached, so neutral is set by hand.
  Shimmer().hsbc = NeutralHsbc;
}

Routine ColorStone::OnSelected() {
  stonePS->Play();
  co_return;
}

void ColorStone::OnDeselected() { stonePS->Stop(); }

}  // namespace game
