#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;

// SEAM
void PopupManager::PresentAgeGatePopup(engine::Callback<engine::DateTime>) {}

// SEAM
void PopupManager::PresentGdprConsentPopup(bool, const GdprConsentPopupParam&,
                                           engine::Callback<const GdprConsentPopupParam&>) {}

// SEAM
void PopupManager::PresentGdprFirstConsentPopup(engine::Callback<const GdprConsentPopupParam&>) {}

}  // namespace game
