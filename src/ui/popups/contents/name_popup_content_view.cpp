/*
 * Edits the player's name in a text field, from Present, which loads it, to Dismiss, which stores
 * it.
 */
#include "ui/popups/contents/name_popup_content_view.h"

#include "engine/scene/fields.h"
#include "flow/game_manager.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "ui/buttons/title_popup_button.h"

namespace game {

ENGINE_COMPONENT(NamePopupContentView);

void NamePopupContentView::Bind(engine::Fields& fields) { fields("textField", textField); }

void NamePopupContentView::Present(engine::Ref<TitlePopupButton> button) {
  doneButton = std::move(button);
  textField->SetText(GameManager::Player()->Name);
  textChanged = textField->OnValueChanged.Add(this, &NamePopupContentView::ValueChanged);
  // Called by hand because the listener was added after the text was set; an empty name thus
  // starts with the button disabled.
  ValueChanged(textField->Text());
}

void NamePopupContentView::ValueChanged(const std::string& text) const {
  doneButton->button->SetInteractable(!text.empty());
}

void NamePopupContentView::Dismiss() {
  textChanged.Reset();
  // The name has to be stored before Save, or the old one would be saved.
  GameManager::Player()->Name = textField->Text();
  GameManager::PlayerManager()->Save();
}

}  // namespace game
