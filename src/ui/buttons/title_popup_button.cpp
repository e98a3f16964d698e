/*
 * Gives a titled button its secondary or warning look from sprites and outlines bound in the
 * template. Each look replaces the one before, and neither method keeps the template's first look
 * to return to.
 */
#include "ui/buttons/title_popup_button.h"

#include "engine/scene/fields.h"

namespace game {

ENGINE_COMPONENT(TitlePopupButton);
ENGINE_COMPONENT(NewTitlePopupButton);

void TitlePopupButton::Bind(engine::Fields& fields) {
  PopupButton::Bind(fields);
  fields("titleLabel", titleLabel);
  fields("secondarySprite", secondarySprite);
  fields("secondaryPressedSprite", secondaryPressedSprite);
  fields("secondaryOutline", secondaryOutline);
  fields("warningSprite", warningSprite);
  fields("warningPressedSprite", warningPressedSprite);
  fields("warningOutline", warningOutline);
}

void TitlePopupButton::MakeSecondary() {
  // Goes through SetSprites so that a button that looks disabled stays so, and shows the new
  // sprites once it is enabled again.
  SetSprites(secondarySprite, secondaryPressedSprite);
  titleLabel->SetOutlineColor(secondaryOutline);
}

void TitlePopupButton::MakeWarning() {
  SetSprites(warningSprite, warningPressedSprite);
  titleLabel->SetOutlineColor(warningOutline);
}

}  // namespace game
