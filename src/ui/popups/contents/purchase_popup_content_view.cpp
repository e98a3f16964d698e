/*
 * Fills the picture part of the purchase popups through one Present for each kind of goods.
 * Chests, packs and boosters set the title and go through ShowPicture, while a hero uses the badge
 * instead. The accepted flag starts false, so a popup dismissed without setting it counts as
 * declined.
 */
#include "ui/popups/contents/purchase_popup_content_view.h"

#include "effects/rewards/tween_ui_jump_in.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "foundation/content/definition_records.h"
#include "foundation/text/string_extensions.h"
#include "model/hero.h"

namespace game {

using namespace engine;
using StringExtensions::LocalizedString;

ENGINE_COMPONENT(PurchasePopupContentView);

void PurchasePopupContentView::Bind(Fields& fields) {
  fields("title", title);
  fields("description", description);
  fields("footerLabel", footerLabel);
  fields("image", image);
  fields.Optional("topImage", topImage);
  fields.Optional("heroBadge", heroBadge);
  fields.Optional("heroImage", heroImage);
  fields.Optional("extraLifeArea", extraLifeArea);
  fields.Optional("extraLifeButton", extraLifeButton);
  fields.Optional("extraLifeMessage1", extraLifeMessage1);
  fields.Optional("extraLifeMessage2", extraLifeMessage2);
}

void PurchasePopupContentView::Present() {
  // Hidden through its alpha, which leaves the badge's object active.
  if (heroBadge) heroBadge->SetAlpha(0);
  JumpIn();
}

void PurchasePopupContentView::Present(const ChestDefinition& chest) {
  title->SetText(LocalizedString(chest.name));
  ShowPicture(chest.Icon());
}

void PurchasePopupContentView::Present(const BoosterProductPackDefinition& pack) {
  title->SetText(LocalizedString(pack.name));
  ShowPicture(pack.icon);
}

void PurchasePopupContentView::Present(const BoosterDefinition& booster) {
  title->SetText(LocalizedString(booster.name));
  ShowPicture(booster.Icon());
}

void PurchasePopupContentView::Present(const model::Hero& hero) {
  // This variant leaves the title and the main image as they are and plays no jump.
  if (heroBadge) heroBadge->SetAlpha(1);
  if (heroImage) heroImage->SetSprite(hero.GetAvatar());
}

void PurchasePopupContentView::ShowPicture(const Sprite& sprite) {
  // Hides a badge that an earlier hero may have left visible, so that it doesn't show together
  // with the new picture.
  if (heroBadge) heroBadge->SetAlpha(0);
  image->SetSprite(sprite);
  JumpIn();
}

void PurchasePopupContentView::JumpIn() const {
  // Templates without the jump effect simply show the picture in place.
  if (topImage) topImage->Animate();
}

}  // namespace game
