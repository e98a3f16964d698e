/*
 * Fades a plain or a gradient sprite in over the board and out again, using one at a time. Dim
 * picks the sprite through SetGradient, and Brighten fades whichever was picked last. A sprite
 * that is not in use is disabled as well as clear.
 */
#include "board/board_overlay.h"

#include "board/draw_order.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(BoardOverlay);

namespace {

constexpr float FadeSeconds = 0.3f;
constexpr float PlainAlpha = 0.45f;
constexpr float GradientAlpha = 0.75f;

void Hide(SpriteRenderer& renderer) {
  renderer.SetColor(Color::Clear());
  renderer.SetEnabled(false);
}

}  // namespace

BoardOverlay& BoardOverlay::InScene() {
  return instance ? *instance : *Template<BoardOverlay>("BoardOverlay").Instantiate();
}

void BoardOverlay::Bind(Fields& fields) {
  fields("plain", plainOverlay);
  fields("gradient", gradientOverlay);
}

void BoardOverlay::Awake() {
  instance = this;
  for (const auto& renderer : {plainOverlay, gradientOverlay}) {
    renderer->SetSorting(SortingLayer::Stones, DrawOrder::Overlay);
    Hide(*renderer);
  }
}

void BoardOverlay::SetGradient(bool gradient) {
  // The running fade must end before current changes, because Brighten's callback looks up current
  // when it runs and could hide the new sprite.
  fadingTween.Kill(true);
  current = gradient ? gradientOverlay : plainOverlay;
  Hide(*(gradient ? plainOverlay : gradientOverlay));
  fadeMax = gradient ? GradientAlpha : PlainAlpha;
}

void BoardOverlay::Dim(bool gradient) {
  SetGradient(gradient);
  // Hide disabled the renderer, so a fade alone would show nothing.
  current->SetEnabled(true);
  fadingTween = tween::Fade(current, fadeMax, FadeSeconds);
}

void BoardOverlay::Brighten() {
  fadingTween.Kill(true);
  // Before the first Dim there is no current sprite and nothing to fade.
  if (current) fadingTween = tween::Fade(current, 0, FadeSeconds).OnComplete(this, [this] { Hide(*current); });
}

}  // namespace game
