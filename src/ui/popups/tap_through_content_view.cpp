#include "ui/popups/tap_through_content_view.h"

#include "engine/core/time.h"
#include "foundation/core/utils_input.h"
#include "ui/interface_sound.h"

namespace game {

using namespace engine;

namespace {

constexpr float FastForward = 10;

}  // namespace

void TapThroughContentView::SkipAnimation() {
  fastForwarded = true;
  Time::SetScale(FastForward);
}

void TapThroughContentView::OnGui() {
  if (!touchEnabled || !Utils::GetTouchUp()) return;
  if (!skipAnimation) {
    PlayInterfaceSound(SoundNames::UI_ButtonActivate);
    SkipAnimation();
    return;
  }
  Time::SetScale(1);
  touchEnabled = false;
  dismissAction();
}

void TapThroughContentView::OnDestroy() {
  // Closed in the middle of a fast show, it must not leave the whole game fast.
  if (fastForwarded && !skipAnimation) Time::SetScale(1);
}

}  // namespace game
