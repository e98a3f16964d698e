/*
 * Turns the screen's size into pixels per canvas unit, and refits the canvas on its object when
 * enabled or given a new match.
 */
#include "engine/ui/canvas_scaler.h"

#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"

namespace engine {

ENGINE_COMPONENT(CanvasScaler);

void CanvasScaler::Bind(Fields& fields) {
  fields("referenceResolution", referenceResolution);
  fields("match", match);
}

void CanvasScaler::SetMatch(float value) {
  match = value;
  FitCanvas();
}

float CanvasScaler::ScaleFactor() const {
  const Vec2 ratio = Screen::Size() / referenceResolution;
  // For ratios of 2 and 1, match 0 gives 2, match 1 gives 1, and 0.5 gives about 1.41.
  return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void CanvasScaler::FitCanvas() {
  if (Canvas* canvas = Host().TryGet<Canvas>()) canvas->Fit();
}

}  // namespace engine
