#include "meta/chests/open_chest_popup_content_view.h"
#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;

Ref<PopupView> PopupManager::PresentOpenChestPopup(Chest chest, const model::ChestOpenResult& result, bool onlyCards,
                                                   bool callFromWinScreen) {
  const Popup popup = fullScreenPopupView.Instantiate();
  popup->AddContentOverBackdrop(openChestPopupTemplate)
      ->PresentChest(std::move(chest), result, {popup, [popup] { popup->Dismiss(false); }}, onlyCards,
                     callFromWinScreen);
  popup->PresentFrom(*this);
  return popup;
}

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
