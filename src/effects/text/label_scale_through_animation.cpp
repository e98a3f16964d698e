/*
 * Joins the glyph tween to the highlight sweep: Setup measures and colours the label before the
 * tween, and FinishAnimation leaves it whole in afterColor.
 */
#include "effects/text/label_scale_through_animation.h"

#include "engine/core/strings.h"
#include "engine/text/label.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(LabelScaleThroughAnimation);

void LabelScaleThroughAnimation::Bind(Fields& fields) {
  GlyphLabelAnimation::Bind(fields);
  BindSweep(fields);
}

void LabelScaleThroughAnimation::Setup() {
  // Five characters and a range of 2 give 9: at t = 1 the last one is 9 - (4 + 2) = 3 behind the
  // centre, so the window has left it.
  length = 2 * range + static_cast<float>(Utf8Length(text->Text()));
  text->SetColor(beforeColor);
}

void LabelScaleThroughAnimation::FinishAnimation() {
  text->SetColor(afterColor);
  text->RebuildMesh();
}

}  // namespace game
