/*
 * Ties an authored island's parts to their field names; the label and the ribbon are optional, so
 * their users must check them, while `level` is not read here because it is filled later.
 */
#include "meta/map/island_view.h"

#include "effects/rewards/animation_component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "foundation/text/local_text.h"
#include "meta/map/level_view.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(IslandView);

void IslandView::Bind(Fields& fields) {
  fields("index", index);
  fields("animations", animations);
  fields("sprite", sprite);
  fields("levelsObject", levelsObject);
  fields("clouds", clouds);
  fields("island", island);
  fields.Optional("areaLabel", areaLabel);
  fields.Optional("nameRibbon", nameRibbon);
  fields("bridgeSpriteRenderer", bridgeSpriteRenderer);
}

}  // namespace game
