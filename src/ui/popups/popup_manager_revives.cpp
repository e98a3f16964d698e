#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;

// SEAM
Ref<PopupView> PopupManager::PresentReviveHeroesPopup(int, bool, Answer, Answer, Answer) { return nullptr; }

// SEAM
Ref<PopupView> PopupManager::PresentLossWinStreakPopup(int, bool, Answer, Answer, bool) { return nullptr; }

// SEAM
Ref<PopupView> PopupManager::PresentBoosterConfirmUsePopup(const BoosterDefinition&, Answer) { return nullptr; }

// SEAM
Ref<PopupView> PopupManager::PresentBoosterDirectPurchasePopup(BoosterProduct&, int, bool, Answer) { return nullptr; }

// SEAM
Ref<PopupView> PopupManager::PresentWinStreakPopup() { return nullptr; }

}  // namespace game
