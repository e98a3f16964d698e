/*
 * Builds the gallery's pictures of the general popups: buttons, messages, questions, consent,
 * characters and settings. Each entry hands PopupPose a function that receives the popup manager
 * and presents one popup or a set of them. A few entries go on to tap what they presented, so that
 * the picture shows the state after the tap. ShowButtons lays out several popups at once, and Talk
 * serves the two character pictures.
 */
#include "drive/gallery.h"
#include "drive/popup_pose.h"
#include "driver/driver.h"
#include "engine/ui/layout_group.h"
#include "ui/buttons/reduceable_amount_popup_button.h"
#include "ui/buttons/retry_popup_button.h"
#include "ui/buttons/small_price_popup_button.h"
#include "ui/buttons/title_popup_button.h"
#include "ui/buttons/yellow_rv_popup_button.h"
#include "ui/popups/consent/gdpr_consent_popup_param.h"
#include "ui/popups/notices/chest_key_tutorial_content_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/settings_popup_content_view.h"

namespace {

using namespace game;
using Side = CharacterDialogContentView::Side;
using drive::PopupPose;

// Title and Text stand at namespace scope, so the lambdas in the table use them without a capture.
const std::string Title = "A word, hunter";
const std::string Text = "The dragons have been seen over the northern isles. Will you hunt them down?";

// The character popup is presented first, because EnableTouch belongs to the content view that the
// presented popup carries.
void Talk(PopupManager& popups, const std::string& character, Side side) {
  popups.PresentCharacterPopup(character, "chest_key_info_d", side)
      ->ContentView->Get<CharacterDialogContentView>()
      ->EnableTouch();
}

/// The buttons with prices, in each of their looks.
void ShowButtons(PopupManager& popups) {
  // The first pass draws the plain looks and the second the special ones, 400 lower. The rows at
  // 300, 200 and 100 thus come again at -100, -200 and -300, and no two overlap in position.
  for (const bool special : {false, true}) {
    // Each row is a darkening popup of its own, used for its button group. The lambda captures
    // special by reference and is called only within the same pass.
    const auto row = [&](float y) {
      const auto popup = popups.darkenPopupView.Instantiate();
      popup->ButtonLayoutGroup->Rect().SetAnchoredY(special ? y - 400 : y);
      popup->PresentFrom(popups, false);
      return popup;
    };
    const auto reducible = row(300);
    reducible->AddButton(popups.smallPricePopupButtonTemplate)->SetIsPriceReduced(special);
    const auto amount = reducible->AddButton(popups.reduceableAmountPopupButtonTemplate);
    amount->SetIsPriceReduced(special);
    amount->SetCanBeBought(special);

    const auto revive = row(200);
    engine::SetActive(revive->AddButton(popups.smallTitlePopupButtonTemplate)->currencyIcon, true);
    // The cooldown is started by a static call, not on one button. It waits for the second pass,
    // when the first pass has already added its button, and comes just before the second button is
    // added.
    if (special) YellowRVPopupButton::StartCoolDown();
    revive->AddButton(popups.yellowRVPopupButtonTemplate);

    const auto play = row(100);
    // The bool serves as an index: false asks for template 0 and true for template 1.
    play->AddButton(popups.winStreakButtonTemplates.at(special));
    play->AddButton(popups.retryPopupButtonTemplate)->SetLooksEnabled(!special);
  }
  // Runs once both passes have added their buttons. Labels that already have text keep it; an
  // empty one named Caption gets that word, and any other empty one gets a sample number.
  for (const auto& label : popups.Host().GetAllInChildren<engine::Label>()) {
    if (label->Text().empty()) label->SetText(label->Host().Name() == "Caption" ? "Caption" : "250");
  }
}

const drive::Pictures pictures{
    {"popup-buttons", PopupPose(ShowButtons)},
    {"popup-message", PopupPose([](PopupManager& popups) { popups.PresentMessagePopup(Title, Text); })},
    {"popup-question", PopupPose([](PopupManager& popups) { popups.PresentYesNoPopup(Title, Text, {}); })},
    {"popup-question-with-footer",
     PopupPose([](PopupManager& popups) { popups.PresentYesNoPopup(Title, Text, "This cannot be undone.", {}); })},
    // A purchase answered with Yes by a player short of diamonds: the question goes, and the notice takes its place.
    {"popup-too-few-resources", PopupPose([](PopupManager& popups) {
       popups.ShowCurrency();
       // The callback runs only when the question is answered, which the tap below brings about.
       // An answer of no would present nothing further.
       popups.PresentYesNoPopup(Title, Text, 300, {&popups, [&popups](bool yes) {
                                                     if (yes)
                                                       popups.PresentToFewResourcesPopup(
                                                           {}, "Not enough diamonds", "Visit the store to get more.");
                                                   }});
       // The question gets a second to come up before its button is looked for and tapped.
       driver::Wait(1);
       driver::Tap("YesButton");
     })},
    {"popup-age-gate", PopupPose([](PopupManager& popups) { popups.PresentAgeGatePopup({}); })},
    {"popup-age-gate-years", PopupPose([](PopupManager& popups) {
       popups.PresentAgeGatePopup({});
       driver::Tap("Year");
     })},
    {"popup-consent-at-start", PopupPose([](PopupManager& popups) { popups.PresentGdprConsentPopup(true, {}, {}); })},
    {"popup-consent",
     PopupPose([](PopupManager& popups) { popups.PresentGdprConsentPopup(false, {true, false, true}, {}); })},
    {"popup-first-consent", PopupPose([](PopupManager& popups) { popups.PresentGdprFirstConsentPopup({}); })},
    {"popup-character-left", PopupPose([](PopupManager& popups) { Talk(popups, "tutorial-knight", Side::Left); })},
    {"popup-character-right", PopupPose([](PopupManager& popups) { Talk(popups, "tutorial-villager", Side::Right); })},
    {"popup-chest-keys", PopupPose([](PopupManager& popups) {
       popups.PresentChestKeyInfoPopup()->ContentView->Get<ChestKeyTutorialContentView>()->PresentKeyChestInfo(3);
     })},
    {"popup-bug-note", PopupPose([](PopupManager& popups) { popups.PresentCrashPopup({}); })},
    {"popup-settings", PopupPose([](PopupManager& popups) {
       // Here the popup is put together by hand: the frame is instantiated, the settings are added
       // as its content, and only then is it presented.
       const auto popup = popups.autosizedPopupTemplate.Instantiate();
       popup->AddContent(engine::Template<SettingsPopupContentView>("SettingsContent"));
       popup->PresentFrom(popups);
     })},
};

}  // namespace
