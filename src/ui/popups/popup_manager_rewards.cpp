#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;

// SEAM
Ref<PopupView> PopupManager::PresentOpenChestPopup(Chest, const model::ChestOpenResult&, bool, bool) { return nullptr; }

// SEAM
Ref<PopupView> PopupManager::PresentSpecialUnlockedPopup(model::Shared<model::Hero>) { return nullptr; }

// SEAM
Ref<PopupView> PopupManager::PresentCardDiscoveredPopup(model::Shared<model::Hero>, Action) { return nullptr; }

// SEAM
Ref<PopupView> PopupManager::PresentCardDiscoveredPopup(model::Shared<model::Item>, const LevelInfo&, Action) {
  return nullptr;
}

// SEAM
Ref<PopupView> PopupManager::PresentCardDiscoveredPopup(model::Shared<model::Monster>, const LevelInfo&, Action) {
  return nullptr;
}

// SEAM
Ref<PopupView> PopupManager::PresentPurchaseSuccessfulPopup(const std::string&, const std::vector<std::string>&,
                                                            const std::vector<engine::Sprite>&, Answer) {
  return nullptr;
}

}  // namespace game
