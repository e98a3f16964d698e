/*
 * Builds the popups that end a level, won or lost, and the one that sells the opening of a chest
 * for diamonds. The win and loss popups create their buttons here but keep them inactive and pass
 * them to the content view, while the choice made goes back through the caller's actions. The
 * chest popup instead follows the shared purchase path: AcceptPurchase marks the content as
 * accepted, and FinishPurchasePopup reports that mark once the popup is dismissed.
 */
#include <memory>

#include "engine/core/format.h"
#include "flow/game_manager.h"
#include "foundation/text/string_extensions.h"
#include "model/player_manager.h"
#include "services/analytics/events/store_events.h"
#include "ui/buttons/retry_popup_button.h"
#include "ui/buttons/small_title_popup_button.h"
#include "ui/buttons/title_popup_button.h"
#include "ui/interface_sound.h"
#include "ui/object_name.h"
#include "ui/popups/contents/purchase_popup_content_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/results/lose_popup_content_view.h"
#include "ui/popups/results/win_popup_content_view.h"

namespace game {

using namespace engine;
using StringExtensions::LocalizedString;

Ref<PopupView> PopupManager::PresentWinPopup(model::Shared<model::Level> level, Chest chest, int keys, int baseGold,
                                             float goldMultiplier, int gold, Answer mapAction) {
  const Popup popup = fullScreenPopupView.Instantiate();
  const auto content = winPopupTemplate.Instantiate();
  content->PresentWin(level, chest, keys, baseGold, goldMultiplier, gold, true, {});
  popup->AddContentViewOverBackdrop(content);

  const char* key = GameManager::PlayerManager()->IsInTutorial() ? "next" : "continue";
  // The popup is dismissed before mapAction runs, so the caller's change of scene does not start
  // under a popup nobody has told to go. The blur comes back on last. From this button mapAction
  // gets false.
  const auto button = AddTitleButton(popup, key, {this, [this, popup, mapAction] {
                                                    PlayInterfaceSound(SoundNames::UI_ButtonDown);
                                                    PlayInterfaceSound(SoundNames::Game_Quit);
                                                    popup->Dismiss();
                                                    mapAction(false);
                                                    SetBlurEnabled(true);
                                                  }});
  button->Host().SetName("ContinueButton");
  // The content receives the button's host while the button is still hidden. Whoever changes this
  // must keep the two together: a button left inactive and not handed over could not be reached
  // through the content.
  content->continueButton = button->Host();
  button->Host().SetActive(false);

  popup->PresentFrom(*this, false);
  return popup;
}

Ref<PopupView> PopupManager::PresentLossPopup(model::Shared<model::Level> level, Chest chest, int gold,
                                              Action mapAction, Action retryAction) {
  const Popup popup = fullScreenLostPopupView.Instantiate();
  const auto content = losePopupTemplate.Instantiate();
  content->PresentLoss(*level, chest.get(), gold);
  popup->AddContentViewOverBackdrop(content);
  // Looked up once by the level's ID, then used both for the energy shown on the retry button and
  // for the check made when it is tapped.
  const auto levelInfo = GameManager::GetLevel(level->ID);

  const auto leave = AddTitleButton(popup, "leave", {this, [this, popup, mapAction] {
                                                       PlayInterfaceSound(SoundNames::UI_ButtonDown);
                                                       PlayInterfaceSound(SoundNames::Game_Quit);
                                                       popup->Dismiss();
                                                       mapAction();
                                                       SetBlurEnabled(true);
                                                     }});
  leave->MakeSecondary();

  const auto retry = popup->AddButton(retryPopupButtonTemplate,
                                      {this, [this, popup, levelInfo, mapAction, retryAction] {
                                         PlayInterfaceSound(SoundNames::UI_ButtonDown);
                                         // Asked at the tap and not when the popup is built, so
                                         // energy gained or spent while the popup is open counts.
                                         // With enough, the level restarts through retryAction;
                                         // otherwise the player goes to the map and the energy
                                         // shop opens there, in that order.
                                         const bool canStart = GameManager::PlayerManager()->CanStartLevel(*levelInfo);
                                         popup->Dismiss();
                                         if (canStart) {
                                           retryAction();
                                         } else {
                                           mapAction();
                                           PresentEnergyShopPopup();
                                         }
                                         SetBlurEnabled(true);
                                       }});
  retry->Host().SetName("RetryButton");
  retry->retryLabel->SetText(LocalizedString("retry"));
  // The label shows what this level requires, not what the player has; the tap does the comparing.
  retry->energyLabel->SetText(Format("{0}", model::PlayerManager::EnergyRequired(*levelInfo)));

  // Both buttons are filled in first and then handed over inactive, as in PresentWinPopup, before
  // the popup is presented.
  content->continueButton = leave->Host();
  content->retryButton = retry->Host();
  leave->Host().SetActive(false);
  retry->Host().SetActive(false);

  popup->PresentFrom(*this, false);
  return popup;
}

Ref<PopupView> PopupManager::PresentUnlockChestChancePopup(Chest chest, int diamonds, bool canBeBought,
                                                           Answer onPurchased) {
  const Popup popup = autosizedPaperPopupTemplate.Instantiate();
  const auto content = unlockChestChancePopupContentView.Instantiate();
  content->Present(*chest);
  popup->AddContentView(content);
  // Balanced by HideCurrency in the actions that AcceptPurchase and FinishPurchasePopup install,
  // so this popup needs no hiding of its own.
  ShowCurrency();

  const auto button = popup->AddButton(smallTitlePopupButtonTemplate, AcceptPurchase(popup, content));
  button->Host().SetName("OpenNowButton");
  button->smallTitleLabel->SetText(LocalizedString("open_now"));
  button->titleLabel->SetText(ToText(diamonds));
  button->SetCanBeBought(canBeBought);
  SetActive(button->currencyIcon, true);

  // Has to come last, since it also presents the popup. onPurchased gets true after a tap on the
  // button and false when the popup is closed without one; no diamonds are taken here.
  FinishPurchasePopup(popup, content, std::move(onPurchased));
  return popup;
}

void PopupManager::TrackForceOpenChest(model::Shared<model::Level> /*level*/, int price) {
  events::GemPurchaseEvent::Track("Level Won Open Chest", price);
}

}  // namespace game
