/*
 * Copies sorting layer, order and alpha from the parent's sprite on each LateUpdate; parent and
 * badge must both have a SpriteRenderer.
 */
#include "board/objects/stone_badge.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(StoneBadge);

void StoneBadge::LateUpdate() {
  const SpriteRenderer& stone = *Host().Parent()->Get<SpriteRenderer>();
  SpriteRenderer& badge = *Host().Get<SpriteRenderer>();
  badge.SetSortingLayer(stone.GetSortingLayer());
  badge.SetSortingOrder(stone.SortingOrder());
  badge.SetAlpha(stone.Alpha());
}

}  // namespace game
