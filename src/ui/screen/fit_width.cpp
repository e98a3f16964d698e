#include "ui/screen/fit_width.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(FitWidth);

void FitWidth::Bind(Fields& fields) {
  fields("target", target);
  fields("width", width);
}

float FitWidth::VisibleWidth() const {
  float visible = Rect().Width();
  // A page of a paged row can be wider than the screen, its sides lying under its neighbours.
  if (const Canvas* canvas = Canvas::Of(Host()); canvas && canvas->Root().Host().TryRect()) {
    visible = std::min(visible, canvas->Root().Host().Rect().Width());
  }
  return visible;
}

float FitWidth::Scale() const {
  if (!Host().TryRect() || width <= 0) return 1;
  return std::min(1.f, VisibleWidth() / width);
}

void FitWidth::Fit() const {
  if (!target || !target->TryRect() || !Host().TryRect()) return;
  const float scale = Scale();
  RectTransform& rect = target->Rect();
  // The child spans the object's width once scaled, so that what it centres stays in the middle.
  const float span = Rect().Width();
  rect.SetSizeDelta({span / scale - span, rect.SizeDelta().y});
  target->SetLocalScale(scale);
}

}  // namespace game
