#include "meta/main_menu.h"

#include "engine/ui/raycaster.h"
#include "flow/debug/debug_menu_popover_content_view.h"
#include "flow/game_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_view.h"

namespace game {

// SEAM
ENGINE_COMPONENT(MainMenu);

void MainMenu::PresentDebugMenuPopup() {
  const auto popups = GameManager::PopupManager();
  const auto popup = popups->autosizedPaperPopupTemplate.Instantiate();
  popup->AddContent(engine::Template<DebugMenuPopoverContentView>("DebugMenuContent"))->popupView = popup;
  popup->PresentFrom(*popups);
}

bool MainMenu::InputEnabled() const {
  const auto raycaster = Host().GetInParents<engine::Raycaster>();
  return raycaster && raycaster->Enabled();
}

void MainMenu::SetInputEnabled(bool enabled) {
  if (const auto raycaster = Host().GetInParents<engine::Raycaster>()) raycaster->SetEnabled(enabled);
}

}  // namespace game
