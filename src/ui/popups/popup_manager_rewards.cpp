/*
 * Presents rewards on the full screen, namely an opened chest, an unlocked special hero or a
 * discovered card, and confirms a purchase in an ordinary message box. For the full-screen ones
 * the popup is created first, because the closing action given to the content refers to it;
 * PresentFullScreen then adds the content and shows it. The content thus decides when that action
 * runs. The purchase message lists what was bought and leaves presenting to PresentAsMessage.
 */
#include <memory>

#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "foundation/content/level_info.h"
#include "foundation/text/string_extensions.h"
#include "meta/chests/open_chest_popup_content_view.h"
#include "ui/buttons/title_popup_button.h"
#include "ui/interface_sound.h"
#include "ui/popups/contents/title_description_popup_content_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/rewards/card_discovered_popup_content_view.h"
#include "ui/popups/rewards/special_unlock_content_view.h"

namespace game {

using namespace engine;
using StringExtensions::LocalizedString;

// The full-screen rewards open at once, and close by a tap on their content once it allows one.

Ref<PopupView> PopupManager::PresentOpenChestPopup(Chest chest, const model::ChestOpenResult& result, bool onlyCards,
                                                   bool callFromWinScreen) {
  const Popup popup = fullScreenPopupView.Instantiate();
  const auto content = openChestPopupTemplate.Instantiate();
  // The chest is moved into the content, so it must not be read here afterwards.
  content->PresentChest(std::move(chest), result, CloseByTap(popup), onlyCards, callFromWinScreen);
  return PresentFullScreen(popup, content);
}

Ref<PopupView> PopupManager::PresentSpecialUnlockedPopup(model::Shared<model::Hero> hero) {
  const Popup popup = fullScreenPopupView.Instantiate();
  const auto content = specialUnlockPopupTemplate.Instantiate();
  content->Present(std::move(hero), CloseByTap(popup));
  return PresentFullScreen(popup, content);
}

Ref<PopupView> PopupManager::PresentCardDiscoveredPopup(model::Shared<model::Hero> hero, Action dismiss) {
  const Popup popup = fullScreenPopupView.Instantiate();
  const auto content = cardDiscoveredPopupTemplate.Instantiate();
  // The hero, item and monster overloads share one template and one way of closing. Items and
  // monsters also pass the island of their level, which a hero does without.
  content->PresentHero(std::move(hero), CloseCardDiscovered(popup, std::move(dismiss)));
  return PresentFullScreen(popup, content);
}

Ref<PopupView> PopupManager::PresentCardDiscoveredPopup(model::Shared<model::Item> item, const LevelInfo& level,
                                                        Action dismiss) {
  const Popup popup = fullScreenPopupView.Instantiate();
  const auto content = cardDiscoveredPopupTemplate.Instantiate();
  content->PresentItem(std::move(item), level.GetIsland(), CloseCardDiscovered(popup, std::move(dismiss)));
  return PresentFullScreen(popup, content);
}

Ref<PopupView> PopupManager::PresentCardDiscoveredPopup(model::Shared<model::Monster> monster, const LevelInfo& level,
                                                        Action dismiss) {
  const Popup popup = fullScreenPopupView.Instantiate();
  const auto content = cardDiscoveredPopupTemplate.Instantiate();
  content->PresentMonster(std::move(monster), level.GetIsland(), CloseCardDiscovered(popup, std::move(dismiss)));
  return PresentFullScreen(popup, content);
}

// The shared end of the full-screen rewards. The content must already be filled in, since the
// popup is presented right after it is added.
Ref<PopupView> PopupManager::PresentFullScreen(const Popup& popup, AnyObject content) {
  popup->AddContentViewOverBackdrop(content);
  popup->PresentFrom(*this, false);
  return popup;
}

PopupManager::Action PopupManager::CloseCardDiscovered(const Popup& popup, Action dismiss) {
  // The popup is told to go before the caller's action runs, so an action that presents the next
  // popup does not find this one untouched beneath it.
  return {popup, [close = CloseByTap(popup), dismiss] {
            close();
            dismiss();
          }};
}

// Closes without telling the caller. CloseCardDiscovered wraps it where the caller wants to hear
// of the closing.
PopupManager::Action PopupManager::CloseByTap(const Popup& popup) {
  return {popup, [popup] {
            PlayInterfaceSound(SoundNames::UI_ButtonDown);
            popup->Dismiss();
          }};
}

Ref<PopupView> PopupManager::PresentPurchaseSuccessfulPopup(const std::string& nameKey,
                                                            const std::vector<std::string>& amounts,
                                                            const std::vector<Sprite>& itemSprites, Answer onClick) {
  const Popup popup = autosizedPopupTemplate.Instantiate();
  const auto content = titleDescriptionPopupContentViewTemplate.Instantiate();
  content->Present(LocalizedString("purchase_success"), LocalizedString(nameKey));
  // Amounts and sprites are paired by index, and the shorter list sets the number of rows: 3
  // amounts with 2 sprites give 2 rows and the third amount is left out. If either list is empty,
  // just the title and the name remain.
  const std::size_t rows = std::min(amounts.size(), itemSprites.size());
  for (std::size_t i = 0; i < rows; ++i) {
    // The rows keep the order of the lists, as row 0 takes sibling index 1 and row 1 takes index
    // 2, each pushing the name further down.
    const auto row = amountItemHorizontalLayout.Instantiate(content);
    // Under the title and above the name of what was bought; the row's own image is its background.
    row->SetSiblingIndex(static_cast<int>(i) + 1);
    // The template must have children called "Amount" with a Label and "Icon" with an Image. Both
    // are used unchecked, so renaming one in the template breaks this popup.
    row->Find("Amount")->Get<Label>()->SetText(amounts[i]);
    row->Find("Icon")->Get<Image>()->SetSprite(itemSprites[i]);
  }
  popup->AddContentView(content);
  return PresentAsMessage(popup, std::move(onClick));
}

}  // namespace game
