#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;

// SEAM
Ref<PopupView> PopupManager::PresentDailyLoginPopup() { return nullptr; }

// SEAM
Ref<PopupView> PopupManager::PresentChestDefinitionPopup(ChestProduct&, Action) { return nullptr; }

// SEAM
Ref<PopupView> PopupManager::CreateChestDefinitionPopup(ChestProduct&, Action) { return nullptr; }

// SEAM
void PopupManager::UpdateChestDefinitionPopup(const Popup&, ChestProduct&) {}

// SEAM
Ref<PopupView> PopupManager::PresentItemFusingHelp(model::Shared<model::Item>, model::Shared<model::Item>) {
  return nullptr;
}

// SEAM
void PopupManager::PresentNewsPopup(const std::string&, Action) {}

// SEAM
void PopupManager::PresentRateUsPopup(Action) {}

}  // namespace game
