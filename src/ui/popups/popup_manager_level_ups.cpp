#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;

// SEAM
Ref<PopupView> PopupManager::PresentHeroLevelUpPopup(model::Shared<model::Hero>, int) { return nullptr; }

// SEAM
Ref<PopupView> PopupManager::PresentItemLevelUpPopup(model::Shared<model::Item>, int) { return nullptr; }

// SEAM
Ref<PopupView> PopupManager::PresentLevelUpTeamPopup(model::Shared<model::Team>, int, int) { return nullptr; }

// SEAM
Ref<PopupView> PopupManager::PresentTeamPopup(model::Shared<model::Team>) { return nullptr; }

}  // namespace game
