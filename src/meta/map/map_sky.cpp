#include "meta/map/map_sky.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "ui/scroll/paging_scroll_rect.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(MapSky);

namespace {

/// 0 before `from`, 1 after `to`, eased in between.
float Ramp(float x, float from, float to) {
  const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace

void MapSky::Bind(Fields& fields) {
  fields("column", column);
  fields("dusk", dusk);
  fields("night", night);
}

MapSky::Light MapSky::LightAt(float island) {
  return {.dusk = Ramp(island, DuskFrom, DuskFull), .night = Ramp(island, DuskFull, NightFull)};
}

void MapSky::Update() {
  // The pager puts island n + 1 on screen with the column at -n pages.
  const float island = 1 - column->Rect().AnchoredPosition().y / PagingScrollRect::PageHeight;
  const Light light = LightAt(island);
  dusk->SetAlpha(light.dusk);
  night->SetAlpha(light.night);
}

}  // namespace game
