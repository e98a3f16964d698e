/*
 * Shows the number of keys gained and, once touch is enabled, records the next touch that ends in
 * `tapped`, which the owner has to watch since no callback is run.
 */
#include "ui/popups/notices/chest_key_tutorial_content_view.h"

#include "engine/core/format.h"
#include "engine/scene/fields.h"
#include "foundation/core/utils_input.h"

namespace game {

ENGINE_COMPONENT(ChestKeyTutorialContentView);

void ChestKeyTutorialContentView::Bind(engine::Fields& fields) { fields("keyCountText", keyCountText); }

void ChestKeyTutorialContentView::PresentKeyChestInfo(int keyCount) const {
  keyCountText->SetText(engine::Format("+{0}", keyCount));
}

void ChestKeyTutorialContentView::Update() {
  if (!touchEnabled || !Utils::GetTouchUp()) return;
  tapped = true;
  touchEnabled = false;
}

}  // namespace game
