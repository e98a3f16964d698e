/*
 * Builds the general text popups: messages, yes or no questions and the notice of too few
 * resources. The public variants differ in how they fill the content, then pass the popup to
 * PresentAsMessage or PresentAsQuestion, which add the buttons and present it. A message reports
 * its answer when it is dismissed, whereas a question reports it from the button that was pressed.
 */
#include <memory>

#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "ui/buttons/title_popup_button.h"
#include "ui/interface_sound.h"
#include "ui/popups/contents/purchase_popup_content_view.h"
#include "ui/popups/contents/title_description_height_popup_content_view.h"
#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;

// Returns the popup filled but not yet presented, so the caller can still add buttons and
// handlers.
Ref<PopupView> PopupManager::CreateTextPopup(const std::string& title, const std::string& description) const {
  const Popup popup = autosizedPopupTemplate.Instantiate();
  popup->AddContent(titleDescriptionPopupContentViewTemplate)->Present(title, description);
  return popup;
}

Ref<PopupView> PopupManager::PresentAsMessage(const Popup& popup, Answer onClick) {
  // The flag is shared by the ok action and the dismiss handler, both of which run after this
  // method has returned; a local variable would be gone by then.
  const auto confirmed = std::make_shared<bool>(false);
  AddTitleButton(popup, "ok", {popup, [popup, confirmed] {
                                 *confirmed = true;
                                 // The flag must be set before this call, because the dismiss
                                 // handler reads it to choose the answer. Any dismissal without ok
                                 // reports false.
                                 popup->Dismiss();
                               }});
  popup->SetCloseButtonActions({popup, [] { PlayInterfaceSound(SoundNames::Popup_Close); }});
  popup->SetOnDismiss({popup, [onClick, confirmed] { onClick(*confirmed); }});
  popup->DismissTappingOutside = true;
  PlayInterfaceSound(SoundNames::Alert_Open);
  popup->PresentFrom(*this);
  return popup;
}

Ref<PopupView> PopupManager::PresentAsQuestion(const Popup& popup, Answer onClick) {
  // The helper captures by reference but is used only within this method. The actions it returns
  // hold their own copies of popup, callback and answer, so they can outlive it.
  const auto answerWith = [&](bool answer) {
    return Action(popup, [popup, onClick, answer] {
      popup->Dismiss();
      onClick(answer);
    });
  };
  AddTitleButton(popup, "no", answerWith(false))->MakeSecondary();
  AddTitleButton(popup, "yes", answerWith(true));
  // The close button counts as a no, with the closing sound added.
  popup->SetCloseButtonActions({popup, [onClick] {
                                  PlayInterfaceSound(SoundNames::Popup_Close);
                                  onClick(false);
                                }});
  PlayInterfaceSound(SoundNames::Alert_Open);
  popup->PresentFrom(*this);
  return popup;
}

Ref<PopupView> PopupManager::PresentMessagePopup(const std::string& title, const std::string& desc, Answer onClick) {
  return PresentAsMessage(CreateTextPopup(title, desc), std::move(onClick));
}

Ref<PopupView> PopupManager::PresentYesNoPopup(const std::string& title, const std::string& desc, Answer onClick) {
  return PresentAsQuestion(CreateTextPopup(title, desc), std::move(onClick));
}

// Gives the description a fixed preferred height, for callers that need a set amount of room for
// the text.
Ref<PopupView> PopupManager::PresentYesNoPopup(const std::string& title, const std::string& desc,
                                               float descriptionHeight, Answer onClick) {
  const Popup popup = autosizedPopupTemplate.Instantiate();
  const auto content = popup->AddContent(titleDescriptionHeightPopupContentViewTemplate);
  content->Present(title, desc);
  content->descriptionLayout->SetPreferredHeight(descriptionHeight);
  return PresentAsQuestion(popup, std::move(onClick));
}

Ref<PopupView> PopupManager::PresentYesNoPopup(const std::string& title, const std::string& desc,
                                               const std::string& footer, Answer onClick) {
  const Popup popup = autosizedPopupTemplate.Instantiate();
  const auto content = popup->AddContent(purchasePopupContentView);
  content->title->SetText(title);
  content->description->SetText(desc);
  content->footerLabel->SetText(footer);
  // This content view has a place for a picture, which this question does not use.
  content->image->SetEnabled(false);
  // Without its picture the picture's place goes too: the sheet holds the texts alone.
  Object* place = content->image->Host().TryParent();
  // The parent is switched off only if it is not the content view's own object, since that would
  // hide the texts as well.
  if (place && place != &content->Host()) place->SetActive(false);
  return PresentAsQuestion(popup, std::move(onClick));
}

void PopupManager::PresentToFewResourcesPopup(Action onConfirmation, const std::string& title,
                                              const std::string& description, Action onCancel) {
  const Popup popup = CreateTextPopup(title, description);
  // The cancel waits for the dismissal alone, and a confirmation takes its place: as the close button's action too it
  // would be heard twice, and after a confirmation a cancel would follow.
  AddTitleButton(popup, "shop_go", {this, [this, popup, onConfirmation] {
                                      HideCurrency();
                                      // Must come before Dismiss: the handler set here replaces
                                      // the cancel, so the dismissal that follows runs the
                                      // confirmation instead.
                                      popup->SetOnDismiss(onConfirmation);
                                      popup->Dismiss();
                                    }});
  popup->SetOnDismiss(std::move(onCancel));
  popup->DismissTappingOutside = true;
  popup->PresentFrom(*this);
}

}  // namespace game
