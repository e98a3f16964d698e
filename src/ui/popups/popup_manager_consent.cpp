/*
 * Builds the age check and the two consent popups and hands the player's answer to the caller's
 * callback. Each method instantiates a template, adds its content view, wires the ways to answer
 * and only then presents the popup. The answers travel through DismissWith, so the popup is told
 * to dismiss whenever an answer is given. In two of the popups the content view also receives a
 * switch with which it can turn the confirming button on and off.
 */
#include "engine/core/strings.h"
#include "foundation/core/utils.h"
#include "foundation/text/string_extensions.h"
#include "ui/buttons/consent_popup_button.h"
#include "ui/buttons/title_popup_button.h"
#include "ui/popups/consent/age_gate_popup_content_view.h"
#include "ui/popups/consent/gdpr_consent_popup_content_view.h"
#include "ui/popups/consent/gdpr_first_consent_popup_content_view.h"
#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;

using StringExtensions::LocalizedString;

namespace {

/// How long the player sees the switches that "select all" turned on.
constexpr float SelectAllSeconds = 0.5f;

// Gives the callback to Dismiss as a follow-up action instead of calling it here. The lambda holds
// copies of the callback and the answer, so a temporary may be passed as the answer.
template <class Value>
void DismissWith(const Ref<PopupView>& popup, const auto& callback, const Value& answer) {
  popup->Dismiss(true, {popup, [callback, answer] { callback(answer); }});
}

Callback<bool> InteractableSwitch(const Ref<Button>& button) { return {&*button, &Button::SetInteractable}; }

// The first text is left empty when playOnly is true; otherwise it joins two localized texts, the
// second in capitals.
void ShowStartUpText(const ConsentPopupButton& button, bool playOnly) {
  const std::string selectAll = LocalizedString("select_all") + " " + ToUpper(LocalizedString("verb_and"));
  button.Present(playOnly ? "" : selectAll, "", LocalizedString("play"));
}

}  // namespace

void PopupManager::PresentAgeGatePopup(Callback<DateTime> callback) {
  const Popup popup = autosizedPopupTemplate.Instantiate();
  const auto content = popup->AddContent(ageGatePopup);
  // The birth date is read when the button is clicked, not when the popup is built, so the
  // player's last choice counts.
  const auto ok = AddTitleButton(popup, "ok", {popup, [=] { DismissWith(popup, callback, content->GetBirthDate()); }});
  // The button starts disabled, and the content view gets the switch that can enable it.
  ok->button->SetInteractable(false);
  content->Present(InteractableSwitch(ok->button));
  popup->DismissTappingOutside = false;
  popup->SetCloseButtonVisible(false);
  popup->PresentFrom(*this);
}

void PopupManager::PresentGdprConsentPopup(bool startApp, const GdprConsentPopupParam& consents,
                                           Callback<const GdprConsentPopupParam&> callback) {
  const Popup popup = autosizedPopupTemplate.Instantiate();
  const auto content = popup->AddContent(gdprConsentPopupContentView);

  Ref<Button> confirm;
  // Stays an empty callback unless startApp is true, and is passed to the content view in either
  // case.
  Callback<bool> setPlayOnly;
  if (startApp) {
    const auto play = popup->AddButton(consentPopupButtonTemplate);
    setPlayOnly = {play, [play](bool playOnly) { ShowStartUpText(*play, playOnly); }};
    setPlayOnly(false);
    confirm = play->button;
    popup->SetCloseButtonVisible(false);
  } else {
    confirm = AddTitleButton(popup, "ok")->button;
  }
  confirm->SetInteractable(true);
  content->Present(startApp, consents, InteractableSwitch(confirm), setPlayOnly);
  popup->DismissTappingOutside = false;

  // ShouldSelectAll is asked at the click. If it says no, the consents are taken as they stand in
  // the content view at that moment.
  confirm->OnClick.Listen(this, [=, this] {
    if (!content->ShouldSelectAll()) return DismissWith(popup, callback, content->Consents());
    content->PrepareCloseAndSelectAll();
    // Blocks a second click during the half second of waiting, which would otherwise schedule
    // another dismissal.
    confirm->SetInteractable(false);
    Utils::DispatchAfter0(
        *this, [=] { DismissWith(popup, callback, GdprConsentPopupParam(true, true, true)); }, SelectAllSeconds);
  });
  popup->PresentFrom(*this);
}

void PopupManager::PresentGdprFirstConsentPopup(Callback<const GdprConsentPopupParam&> callback) {
  const Popup popup = autosizedPopupTemplateLarger.Instantiate();
  const auto content = popup->AddContent(gdprFirstConsentPopupContentView);
  // No button is added here: the content view's own two hooks give the answers, either three times
  // true or a default-constructed parameter.
  content->onAccept = {popup, [=] { DismissWith(popup, callback, GdprConsentPopupParam(true, true, true)); }};
  content->onDecline = {popup, [=] { DismissWith(popup, callback, GdprConsentPopupParam()); }};
  popup->DismissTappingOutside = false;
  popup->SetCloseButtonVisible(false);
  popup->PresentFrom(*this);
}

}  // namespace game
