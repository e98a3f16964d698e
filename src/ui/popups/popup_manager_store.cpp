#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;

// SEAM
Ref<PopupView> PopupManager::PresentSpinWheel(Action) { return nullptr; }

// SEAM
Ref<PopupView> PopupManager::PresentEnergyShopPopup() { return nullptr; }

// SEAM
Ref<PopupView> PopupManager::PresentStargatePurchasePopup(int, bool, Answer) { return nullptr; }

// SEAM
Ref<PopupView> PopupManager::PresentBoosterPackPurchasePopup(BoosterProduct&, int, bool, Answer) { return nullptr; }

// SEAM
void PopupManager::UpdateBoosterPackPurchasePopup(const Popup&, BoosterProduct&) {}

}  // namespace game
