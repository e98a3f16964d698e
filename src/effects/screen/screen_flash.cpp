/*
 * Each setter writes its field and the quad together, so the getters agree with what is shown;
 * `Awake` starts with a hidden white quad.
 */
#include "effects/screen/screen_flash.h"

#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(ScreenFlash);

void ScreenFlash::Bind(Fields& fields) { fields("fullQuad", fullQuad); }

void ScreenFlash::Awake() {
  SetEffectEnabled(false);
  SetBlitColor(Color::White());
}

void ScreenFlash::SetBlitColor(Color value) { fullQuad->SetColor(blitColor = value); }

void ScreenFlash::SetEffectEnabled(bool value) { fullQuad->SetEnabled(effectEnabled = value); }

}  // namespace game
