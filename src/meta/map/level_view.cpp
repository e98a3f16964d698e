/*
 * Ties a tower's parts to their field names and answers two questions of display: which extra
 * pieces match the won state, and which star belongs to a quest.
 */
#include "meta/map/level_view.h"

#include "effects/rewards/animation_component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(LevelView);

void LevelView::LevelSprites::Bind(Fields& fields) {
  fields("normal", normal);
  fields("defeated", defeated);
}

void LevelView::Bind(Fields& fields) {
  fields("index", index);
  fields("evil", evil);
  fields("level", level);
  fields("levelSprites", levelSprites);
  fields("normalAdditional", normalAdditional);
  fields("defeatedAdditional", defeatedAdditional);
  fields("check", check);
  fields("stars", stars);
  fields("star1", star1);
  fields("star2", star2);
  fields("star3", star3);
  fields("heroCage", heroCage);
  fields("animations", animations);
}

void LevelView::SetAdditionalSpriteVisibility(bool defeated) {
  // The two sets are always opposites, so one call is enough to move from either look to the
  // other.
  for (const auto& piece : normalAdditional) piece->SetEnabled(!defeated);
  for (const auto& piece : defeatedAdditional) piece->SetEnabled(defeated);
}

Ref<SpriteRenderer> LevelView::StarForQuest(int n) const {
  switch (n) {
    // Quest 0 lights star2, quest 1 star1, and every other number star3.
    case 0: return star2;
    case 1: return star1;
    default: return star3;
  }
}

}  // namespace game
