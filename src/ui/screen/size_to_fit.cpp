/*
 * Sets the object's scale once, on waking, from the ratio of the camera's view to the sprite's
 * size.
 */
#include "ui/screen/size_to_fit.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(SizeToFit);

void SizeToFit::Bind(Fields& fields) {
  fields("IsRotated", IsRotated);
  fields("KeepAspectRatio", KeepAspectRatio);
}

void SizeToFit::Awake() {
  Vec2 view = GetCameraSize(Camera::MainView());
  if (IsRotated) std::swap(view.x, view.y);
  const Vec2 scale = view / Host().Get<SpriteRenderer>()->Size();
  // With ratios 2 and 3 both axes take 3, so no gap is left.
  Host().SetLocalScale(KeepAspectRatio ? Vec2(std::max(scale.x, scale.y)) : scale);
}

}  // namespace game
