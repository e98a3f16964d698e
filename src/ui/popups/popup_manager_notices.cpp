#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;

// SEAM
Ref<PopupView> PopupManager::PresentCharacterPopup(const std::string&, const std::string&,
                                                   CharacterDialogContentView::Side, Action) {
  return nullptr;
}

// SEAM
Ref<PopupView> PopupManager::PresentChestKeyInfoPopup() { return nullptr; }

// SEAM
Ref<PopupView> PopupManager::PresentCrashPopup(engine::Callback<const std::string&>) { return nullptr; }

}  // namespace game
