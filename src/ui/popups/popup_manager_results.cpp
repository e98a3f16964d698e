#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;

// SEAM
Ref<PopupView> PopupManager::PresentWinPopup(model::Shared<model::Level>, Chest, int, int, float, int, Answer) {
  return nullptr;
}

// SEAM
Ref<PopupView> PopupManager::PresentLossPopup(model::Shared<model::Level>, Chest, int, Action, Action) {
  return nullptr;
}

// SEAM
Ref<PopupView> PopupManager::PresentUnlockChestChancePopup(Chest, int, bool, Answer) { return nullptr; }

// SEAM
void PopupManager::TrackForceOpenChest(model::Shared<model::Level>, int) {}

}  // namespace game
