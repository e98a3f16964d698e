/*
 * Stores the screen's aspect ratio in a static and, on a thin screen, hands it to the canvas
 * scalers as their match factor.
 */
#include "ui/screen/screen_fit.h"

#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_scaler.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(ScreenFit);

void ScreenFit::Awake() {
  aspectRatio = Screen::Aspect();
  // The limit is 0.5625 - 0.025 = 0.5375, so 1080 by 2400 (0.45) is thin.
  if (!ThinDevice()) return;
  for (const char* tag : {"MainCanvas", "PopupCanvas", "LoadingCanvas"}) SetMatchFactor(tag, aspectRatio);
}

void ScreenFit::SetMatchFactor(std::string_view tag, float factor) {
  SetMatchFactorOf(Scenes::FindWithTag(tag), factor);
}

void ScreenFit::SetMatchFactorOf(AnyObject canvas, float factor) {
  if (const Ref<CanvasScaler> scaler = canvas ? canvas->Get<CanvasScaler>() : nullptr) scaler->SetMatch(factor);
}

}  // namespace game
