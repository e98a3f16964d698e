/*
 * Fills an item card from one stored item and an unlocked flag. Both public present calls lead to
 * PresentItemInternal, which keeps the pair, switches between the filled and empty containers,
 * sets picture and names, then branches to the unlocked or locked look. The two icon materials are
 * static: the first card to awake with a material makes them for the whole run. Awake then
 * presents the stored pair again, so a card filled earlier picks up the shared looks. A card can
 * be filled again and again, so the two looks undo each other's changes.
 */
#include "heroes/cards/item_presenter.h"

#include "engine/core/format.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "foundation/text/local_text.h"
#include "foundation/text/string_extensions.h"
#include "heroes/cards/hero_presenter.h"
#include "model/hero_equip.h"
#include "model/item.h"
#include "ui/widgets/progress_bar.h"

namespace game {

using namespace engine;
using StringExtensions::LocalizedFormat;
using StringExtensions::LocalizedString;

namespace {

// Goes into hsbc of the shared tinted copy, so a change here reaches the picture of every locked
// card that takes that material.
constexpr Vec4 Tinted{0, 0.5f, 0.5f, 0};
// As a hero card's not yet found
constexpr float LockedBackgroundAlpha = 0.3f;
constexpr float LockedIconAlpha = 0.58f;

void SetText(const Ref<Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetKey(const Ref<ILocalText>& label, const std::string& key) {
  if (label) label->SetKey(key);
}

// Puts the formatter in before the key, so that text made on setting the key already passes
// through it. It is taken by value and moved, which lets a caller hand the same lambda to two
// labels.
void SetFormatter(const Ref<ILocalText>& label, ILocalText::FormatText formatter, const std::string& key) {
  if (!label) return;
  label->textFormatter = std::move(formatter);
  label->SetKey(key);
}

}  // namespace

ENGINE_COMPONENT(ItemPresenter);

// Parts bound with Optional may be missing from a template, which is why the code below tests each
// one before use.
void ItemPresenter::Bind(Fields& fields) {
  fields.Optional("containerSceneObject", containerSceneObject);
  fields.Optional("emptyContainerSceneObject", emptyContainerSceneObject);
  fields.Optional("icon", icon);
  fields.Optional("nameLabel", nameLabel);
  fields.Optional("nameLabelLocal", nameLabelLocal);
  fields.Optional("fullLevelLabel", fullLevelLabel);
  fields.Optional("levelIcon", levelIcon);
  fields.Optional("levelLabel", levelLabel);
  fields.Optional("descriptionLabelLocal", descriptionLabelLocal);
  fields.Optional("newBadge", newBadge);
  fields.Optional("parentHero", parentHero);
  fields.Optional("nameLabel2", nameLabel2);
  fields.Optional("fullLevelLabel2", fullLevelLabel2);
  fields.Optional("levelLabel2", levelLabel2);
  fields.Optional("cardsDetailLabel2", cardsDetailLabel2);
  fields.Optional("nameLabelLocal2", nameLabelLocal2);
  fields.Optional("descriptionLabelLocal2", descriptionLabelLocal2);
  fields.Optional("cardsDetailLabelLocal2", cardsDetailLabelLocal2);
  fields.Optional("nextLevelContainer", nextLevelContainer);
  fields.Optional("cardsDetailLabel", cardsDetailLabel);
  fields.Optional("cardsDetailLabelLocal", cardsDetailLabelLocal);
  fields.Optional("levelUpBar", levelUpBar);
  fields("material", material);
  fields.Optional("shadowObject", shadowObject);
  fields.Optional("lockImage", lockImage);
  fields.Optional("fadedWhileLocked", fadedWhileLocked);
}

// Hides the press shadow first, then makes the shared looks if none exist yet. Presenting comes
// last because it needs those looks to set the icon's material.
void ItemPresenter::Awake() {
  SetShadowObjectHidden(true);
  if (material && !initialized) {
    // Copies are changed rather than the template's own material, so setting hsbc on one leaves
    // the other and the original as they were.
    normalMaterial = material.Copy();
    tintedMaterial = material.Copy();
    tintedMaterial->hsbc = Tinted;
    initialized = true;
  }
  // A card given its item while it still lay out of sight keeps it, now with the shared looks; the others start empty
  PresentItemInternal(item, unlocked);
}

// The item comes by value because Awake passes the member itself; the parameter holds its own
// reference while the member is assigned.
void ItemPresenter::PresentItemInternal(model::Shared<model::Item> shown, bool isUnlocked) {
  item = std::move(shown);
  unlocked = isUnlocked;
  if (containerSceneObject) containerSceneObject->SetActive(item != nullptr);
  if (emptyContainerSceneObject) emptyContainerSceneObject->SetActive(item == nullptr);
  // With no item, just the containers have changed: texts and picture keep their last content.
  if (!item) return;
  const ItemDefinition& definition = *item->Definition();
  if (icon) icon->SetSprite(definition.Icon());
  SetText(nameLabel, LocalizedString(definition.name));
  SetText(nameLabel2, LocalizedString(definition.name));
  SetKey(nameLabelLocal, definition.name);
  SetKey(nameLabelLocal2, definition.name);
  if (unlocked) {
    PresentUnlocked(*item);
  } else {
    PresentLocked();
  }
}

void ItemPresenter::PresentUnlocked(const model::Item& shown) {
  const ItemDefinition& definition = *shown.Definition();
  // Before the first card has made the looks there is no shared material to set. The icon then
  // keeps its own until this card's Awake presents it again.
  if (icon && initialized) icon->SetMaterial(normalMaterial);
  ShowLocked(false);
  if (levelIcon) levelIcon->Host().SetActive(true);
  SetText(levelLabel, std::to_string(shown.Level));
  SetText(levelLabel2, std::to_string(shown.Level));
  SetText(fullLevelLabel, LocalizedFormat("level_x", shown.Level));
  SetText(fullLevelLabel2, LocalizedFormat("level_x", shown.Level));
  SetKey(descriptionLabelLocal, definition.name + "_d");
  SetKey(descriptionLabelLocal2, definition.name + "_d");
  if (newBadge) newBadge->SetActive(shown.IsNew());
  if (nextLevelContainer) nextLevelContainer->SetActive(shown.HasNextLevel());
  if (shown.HasNextLevel()) {
    const int collected = shown.CollectedCards;
    const int required = shown.RequiredCardsForNextLevel();
    SetText(cardsDetailLabel, LocalizedFormat("cards_remaining", collected, required));
    SetText(cardsDetailLabel2, LocalizedFormat("cards_remaining", collected, required));
    // The card may show another item by the time the language changes.
    const auto cards = [this](const std::string& text) -> std::string {
      if (!item || !item->HasNextLevel()) return "";
      return Format(text, item->CollectedCards, item->RequiredCardsForNextLevel());
    };
    SetFormatter(cardsDetailLabelLocal, cards, "cards_remaining");
    SetFormatter(cardsDetailLabelLocal2, cards, "cards_remaining");
    if (levelUpBar) {
      levelUpBar->Host().SetActive(true);
      // The casts keep the fraction: 3 cards of 12 give 0.25, where whole-number division would
      // give 0. The value is not clamped, so 15 of 12 passes on 1.25.
      levelUpBar->SetProgress(static_cast<float>(collected) / static_cast<float>(required));
    }
  }
  if (parentHero) {
    // An item that nobody wears has no slot; the hero card then gets null and hides itself.
    const model::Shared<model::HeroEquip> slot = shown.GetHeroEquip();
    parentHero->PresentHero(slot ? slot->Hero() : nullptr, true, false);
  }
}

// Needs a stored item, which PresentItemInternal has checked before calling.
void ItemPresenter::PresentLocked() {
  if (icon && initialized) icon->SetMaterial(tintedMaterial);
  ShowLocked(true);
  if (levelIcon) levelIcon->Host().SetActive(false);
  SetText(levelLabel, "");
  SetText(levelLabel2, "");
  SetKey(descriptionLabelLocal, "");
  SetKey(descriptionLabelLocal2, "");
  if (newBadge) newBadge->SetActive(item->IsNew());
  SetText(cardsDetailLabel, "");
  SetText(cardsDetailLabel2, "");
  // Replaces the counting formatter that an unlocked item may have left on these labels, so a
  // reused card does not go on showing card counts.
  const auto blank = [](const std::string&) { return std::string(); };
  SetFormatter(cardsDetailLabelLocal, blank, "");
  SetFormatter(cardsDetailLabelLocal2, blank, "");
  // An earlier item without a next level may have switched the container off; here it comes back
  // on, with the bar alone hidden.
  if (nextLevelContainer) nextLevelContainer->SetActive(true);
  if (levelUpBar) levelUpBar->Host().SetActive(false);
  if (parentHero) parentHero->PresentHero(nullptr, true, false);
}

// Sets both states in full, so a card that goes from locked to unlocked gets its opaque colours
// back.
void ItemPresenter::ShowLocked(bool locked) const {
  if (lockImage) lockImage->SetEnabled(locked);
  for (const Ref<Image>& image : fadedWhileLocked) {
    if (image) image->SetColor(Color{1, 1, 1, locked ? LockedBackgroundAlpha : 1});
  }
  // The picture is dimmed just in templates that have a lock or faded images: 0.58 while locked, 1
  // otherwise. In other templates the icon's colour is left alone.
  if (icon && (lockImage || !fadedWhileLocked.empty())) icon->SetColor(Color{1, 1, 1, locked ? LockedIconAlpha : 1});
}

void ItemPresenter::HideNewBadge() const {
  if (newBadge) newBadge->SetActive(false);
}

// Works through the colour's alpha and leaves the object active. Hiding also puts the scale back
// to 1, dropping any scaling done while the shadow was shown; showing does not touch it.
void ItemPresenter::SetShadowObjectHidden(bool hidden) const {
  if (!shadowObject) return;
  shadowObject->SetColor(hidden ? Color{0, 0, 0, 0} : Color{1, 1, 1, 0.3f});
  if (hidden) shadowObject->Host().SetLocalScale(1);
}

}  // namespace game
