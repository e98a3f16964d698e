/*
 * Writes one fixed colour to the label or image beside it in each late update, which overrides a
 * colour set by an ordinary update in the same frame.
 */
#include "effects/rewards/animate_color_fix.h"

#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(AnimateColorFix);

void AnimateColorFix::Bind(Fields& fields) {
  fields("color", color);
  fields("doImage", doImage);
  fields("imageColor", imageColor);
}

void AnimateColorFix::LateUpdate() {
  if (doImage) {
    Host().Get<Image>()->SetColor(imageColor);
  } else {
    Host().Get<Label>()->SetColor(color);
  }
}

}  // namespace game
