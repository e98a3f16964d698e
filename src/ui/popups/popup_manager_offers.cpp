#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;

// SEAM
Ref<PopupView> PopupManager::PresetOfferAfterTutorialPopup() { return nullptr; }

// SEAM
Ref<PopupView> PopupManager::PresetOfferFirstHunterPopup() { return nullptr; }

// SEAM
Ref<PopupView> PopupManager::PresetOfferOpenAppPopup() { return nullptr; }

// SEAM
void PopupManager::PresetOfferLastTryPopup(Answer) {}

}  // namespace game
