/*
 * Answers for locks and touches by walking from an object up to the top of its hierarchy, where a
 * single enabled group with the flag off decides; fading instead multiplies into the draw context.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/fields.h"

namespace engine {

ENGINE_COMPONENT(CanvasGroup);

bool CanvasGroup::AllowsInteraction(const Object& object) { return HoldsForAll(object, &CanvasGroup::interactable); }

bool CanvasGroup::AllowsRaycasts(const Object& object) { return HoldsForAll(object, &CanvasGroup::blocksRaycasts); }

bool CanvasGroup::HoldsForAll(const Object& object, bool CanvasGroup::* flag) {
  for (const Object* level = &object; level; level = level->TryParent()) {
    const CanvasGroup* group = level->TryGet<CanvasGroup>();
    if (group && group->Enabled() && !(group->*flag)) return false;
  }
  return true;
}

void CanvasGroup::Bind(Fields& fields) {
  fields("alpha", alpha);
  fields("interactable", interactable);
  fields("blocksRaycasts", blocksRaycasts);
}

void CanvasGroup::Apply(DrawContext& context) const {
  // Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
  if (Enabled()) context.alpha *= Clamp01(alpha);
}

}  // namespace engine
