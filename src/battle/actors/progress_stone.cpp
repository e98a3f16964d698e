/*
 * Shows progress as two fills over a background, one for what is collected and one that adds the
 * current chain. Showing and hiding changes only the alpha of the canvas group, so the fills can
 * be set while the meter is hidden.
 */
#include "battle/actors/progress_stone.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace game {

ENGINE_COMPONENT(ProgressStone);

void ProgressStone::Bind(engine::Fields& fields) {
  fields("canvasGroup", canvasGroup);
  fields("background", background);
  fields("foregroundSelection", foregroundSelection);
  fields("foregroundDone", foregroundDone);
  fields("tintColor", tintColor);
  fields("backgroundTintColor", backgroundTintColor);
}

void ProgressStone::Awake() {
  foregroundSelection->SetColor(tintColor);
  background->SetColor(backgroundTintColor);
  background->SetFillAmount(0);
}

void ProgressStone::SetSprite(const engine::Sprite& sprite) {
  for (const auto& image : {background, foregroundSelection, foregroundDone}) image->SetSprite(sprite);
  foregroundSelection->SetColor(tintColor);
}

void ProgressStone::SetProgressDone(float share) { SetProgress(foregroundDone, share); }

void ProgressStone::SetProgressSelection(float share) { SetProgress(foregroundSelection, share); }

// A share above 1 is cut off: 12 stones of 10 give 1.2 and fill to 1. A missing image is skipped.
void ProgressStone::SetProgress(const engine::Ref<engine::Image>& image, float share) {
  if (image) image->SetFillAmount(std::min(share, 1.f));
}

void ProgressStone::SetActive(bool active) { canvasGroup->SetAlpha(active ? 1 : 0); }

// The exact comparison works because SetActive writes only 1 or 0.
bool ProgressStone::isActive() const { return canvasGroup->Alpha() == 1; }

}  // namespace game
