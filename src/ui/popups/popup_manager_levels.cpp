#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;

// SEAM
Ref<PopupView> PopupManager::PresentSelectLevelPopup(const LevelInfo&, engine::Ref<LevelView>, Answer) {
  return nullptr;
}

// SEAM
Ref<PopupView> PopupManager::PresentSelectLevelPopupTut(const LevelInfo&, engine::Ref<LevelView>, Answer) {
  return nullptr;
}

// SEAM
Ref<PopupView> PopupManager::PresentQuitGameplayPopup(Answer) { return nullptr; }

// SEAM
Ref<PopupView> PopupManager::PresentQuestsPopup(const std::vector<model::Shared<model::Quest>>&, bool, bool) {
  return nullptr;
}

}  // namespace game
