/*
 * Makes hint boxes that stay until they are dismissed, and are then destroyed instead of pooled.
 */
#include "board/tutorial/hint_box.h"

#include "flow/game_manager.h"
#include "foundation/content/content_manager.h"
#include "ui/popups/popup_manager.h"

namespace game {

WhiteBoxOverlay& NewLastingHintBox() {
  WhiteBoxOverlay& box = *ContentManager::GetItem<WhiteBoxOverlay>("WhiteBoxOverlay", GameManager::PopupManager());
  box.DestroyObjectAfterAnimOut = true;
  box.pooled = false;
  box.canAnimateOut = false;
  return box;
}

void DismissHintBox(const engine::Ref<WhiteBoxOverlay>& box) {
  if (!box) return;
  // Must precede AnimateOut, as NewLastingHintBox made the box with this off.
  box->canAnimateOut = true;
  box->AnimateOut();
}

}  // namespace game
