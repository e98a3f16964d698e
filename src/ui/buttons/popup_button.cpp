/*
 * Switches a button between its normal and disabled sprites. Awake takes the normal look from the
 * button itself, so it has to run before SetLooksEnabled overwrites those sprites.
 */
#include "ui/buttons/popup_button.h"

#include "engine/scene/fields.h"

namespace game {

using namespace engine;

void PopupButton::Bind(Fields& fields) { fields("button", button); }

void PopupButton::Awake() { SetSprites(button->TargetImage()->GetSprite(), button->PressedSprite()); }

void PopupButton::SetSprites(Sprite normal, Sprite pressed) {
  defaultSprite = std::move(normal);
  pressedSprite = std::move(pressed);
  SetLooksEnabled(looksEnabled);
}

void PopupButton::SetLooksEnabled(bool value) {
  looksEnabled = value;
  const Sprite disabled = button->DisabledSprite();
  button->TargetImage()->SetSprite(value ? defaultSprite : disabled);
  // The pressed state is disabled too, or a click would flash the normal look.
  button->SetStateSprites(value ? pressedSprite : disabled, disabled);
}

}  // namespace game
