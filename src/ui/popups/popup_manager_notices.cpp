/*
 * Presents two notices on the darkened frame and one form that collects typed text. A popup is
 * instantiated from its frame's template, filled with a content view, then presented, and it is
 * returned so that the caller can keep hold of it. The notices lay their content over the
 * backdrop; the form uses the paper frame and hands its text over when the popup is dismissed.
 */
#include <memory>

#include "foundation/content/content_manager.h"
#include "foundation/core/log.h"
#include "ui/buttons/title_popup_button.h"
#include "ui/popups/contents/name_popup_content_view.h"
#include "ui/popups/notices/chest_key_tutorial_content_view.h"
#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;

Ref<PopupView> PopupManager::PresentCharacterPopup(const std::string& characterSprite, const std::string& localizedKey,
                                                   CharacterDialogContentView::Side side, Action callback) {
  const Popup popup = darkenPopupView.Instantiate();
  const auto content = popup->AddContentOverBackdrop(tutorialHeroContentViewTemplate);
  content->PresentCharacter(ContentManager::GetSprite(characterSprite), localizedKey, side, std::move(callback));
  popup->PresentFrom(*this, false);
  return popup;
}

Ref<PopupView> PopupManager::PresentChestKeyInfoPopup() {
  const Popup popup = darkenPopupView.Instantiate();
  popup->AddContentOverBackdrop(chestKeyTutorialContentView);
  popup->PresentFrom(*this, false);
  return popup;
}

Ref<PopupView> PopupManager::PresentCrashPopup(Callback<const std::string&> onDismiss) {
  const Popup popup = autosizedPaperPopupTemplate.Instantiate();
  const auto content = popup->AddContent(namePopupContentTemplate);
  content->textField->SetText("");
  popup->SetCloseButtonVisible(true);
  popup->DismissTappingOutside = false;
  // The button's action and the dismiss handler share this string: the tap fills it before the
  // popup goes, and the handler reads it. If the popup closes without that tap, onDismiss gets the
  // string as created, empty.
  const auto note = std::make_shared<std::string>();
  const Action send(popup, [popup, content, note] {
    Log::d("OnButtonTap()");
    content->Dismiss();
    *note = content->textField->Text();
    popup->Dismiss();
  });
  content->Present(AddTitleButton(popup, "Send", send));
  popup->SetOnDismiss({popup, [onDismiss, note] {
                         Log::d("OnPopupViewDismiss()");
                         onDismiss(*note);
                       }});
  popup->PresentFrom(*this);
  return popup;
}

}  // namespace game
