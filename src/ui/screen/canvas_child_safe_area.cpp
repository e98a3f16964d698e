/*
 * Stretches the object over its parent, then insets it by the screen's unsafe margins, converted
 * from pixels to reference units.
 */
#include "ui/screen/canvas_child_safe_area.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(CanvasChildSafeArea);

void CanvasChildSafeArea::Fit() const {
  const Canvas* canvas = Canvas::Of(Host());
  const Ref<CanvasScaler> scaler = canvas ? canvas->Host().Get<CanvasScaler>() : nullptr;
  if (!scaler || !Host().TryRect()) return;

  const Vec2 unitsPerPixel = scaler->ReferenceResolution() / Screen::Size();
  const Box safe = Screen::SafeArea();
  Rect().Fill();
  // With 1000 units for 2000 pixels, a safe area ending at 1900 gives an upper offset of -50.
  Rect().SetOffsets(safe.min * unitsPerPixel, (safe.max - Screen::Size()) * unitsPerPixel);
}

}  // namespace game
