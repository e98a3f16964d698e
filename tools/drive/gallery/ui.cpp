#include "drive/gallery.h"
#include "drive/popup_pose.h"
#include "driver/driver.h"
#include "ui/popups/consent/gdpr_consent_popup_param.h"
#include "ui/popups/notices/chest_key_tutorial_content_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/settings_popup_content_view.h"

namespace {

using namespace game;
using Side = CharacterDialogContentView::Side;
using drive::PopupPose;

const std::string Title = "A word, hunter";
const std::string Text = "The dragons have been seen over the northern isles. Will you hunt them down?";

void Talk(PopupManager& popups, const std::string& character, Side side) {
  popups.PresentCharacterPopup(character, "chest_key_info_d", side)
      ->ContentView->Get<CharacterDialogContentView>()
      ->EnableTouch();
}

const drive::Pictures pictures{
    {"popup-message", PopupPose([](PopupManager& popups) { popups.PresentMessagePopup(Title, Text); })},
    {"popup-question", PopupPose([](PopupManager& popups) { popups.PresentYesNoPopup(Title, Text, {}); })},
    {"popup-question-with-footer",
     PopupPose([](PopupManager& popups) { popups.PresentYesNoPopup(Title, Text, "This cannot be undone.", {}); })},
    {"popup-too-few-resources", PopupPose([](PopupManager& popups) {
       popups.PresentYesNoPopup(Title, Text, 300, {});
       popups.ShowCurrency();
       popups.PresentToFewResourcesPopup({}, "Not enough diamonds", "Visit the store to get more.");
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
       const auto popup = popups.autosizedPopupTemplate.Instantiate();
       popup->AddContent(engine::Template<SettingsPopupContentView>("SettingsContent"));
       popup->PresentFrom(popups);
     })},
};

}  // namespace
