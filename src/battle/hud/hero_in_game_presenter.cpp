/*
 * Draws a hero's card in one of three looks: usable, locked or unknown. Present takes a hero and
 * shows its portrait, level, stone and numbers, or only the greyed portrait when locked;
 * PresentUnkownHero needs no more than a colour. Both set the visibility of each part anew, so a
 * card can be given another hero at any time. ShowLocked and HideAttributes hold what the locked
 * and unknown looks have in common.
 */
#include "battle/hud/hero_in_game_presenter.h"

#include "board/objects/board_object.h"
#include "engine/core/format.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/config/config.h"
#include "foundation/content/content_manager.h"
#include "foundation/content/definition_records.h"
#include "heroes/cards/hero_presenter.h"
#include "heroes/cards/labeled_image.h"
#include "model/hero.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(HeroInGamePresenter);

namespace {

constexpr Color Dimmed{1, 1, 1, 0.5f};
/// Saturation 0: grey.
constexpr Vec4 GreyedIcon{0, 0.5f, 0.5f, 0};
// Differs from GreyedIcon only in the last component, the saturation.
constexpr Vec4 PlainIcon{0, 0.5f, 0.5f, 0.5f};

// No value hides the attribute and leaves its old text alone; a value of 0 is still shown, as "0".
void Show(const Ref<LabeledImage>& attribute, std::optional<int> value) {
  SetActive(attribute, value.has_value());
  if (value) attribute->label->SetText(ToText(*value));
}

}  // namespace

void HeroInGamePresenter::Bind(Fields& fields) {
  fields("heroButton", heroButton);
  fields("backgroundCard", backgroundCard);
  fields("heroIcon", heroIcon);
  // A card may go without this material; Awake and ShowLocked both check for it, and such a card
  // is dimmed but not greyed.
  fields.Optional("heroIconMaterial", heroIconMaterial);
  fields("levelIcon", levelIcon);
  fields("levelLabel", levelLabel);
  fields("stoneIcon", stoneIcon);
  fields("attackAttribute", attackAttribute);
  fields("healingAttribute", healingAttribute);
  fields("healthAttribute", healthAttribute);
  fields("lockIcon", lockIcon);
  fields("unknownHeroSprite", unknownHeroSprite);
}

void HeroInGamePresenter::Awake() {
  if (!heroIcon || !heroIconMaterial) return;
  heroIconMaterial = heroIconMaterial.Copy();
  // The icon has to use the copy, since that is the one ShowLocked changes.
  heroIcon->SetMaterial(heroIconMaterial);
}

void HeroInGamePresenter::Present(const model::Hero& hero, bool locked) {
  const HeroDefinition& definition = *hero.Definition();
  SetActive(lockIcon, locked);
  // The stone appears from the unlock level on, that level included.
  SetActive(stoneIcon, !locked && hero.Level >= Config::HeroSpecialStoneUnlockLevel);
  backgroundCard->SetSprite(Sprite::Named(StoneColorExt::ToBackgroundSprite(definition.color)));
  heroIcon->SetSprite(hero.GetAvatar());
  levelIcon->SetSprite(HeroPresenter::LevelBackgroundForColor(definition.color));
  levelLabel->SetText(ToText(hero.Level));
  SetActive(levelIcon, !locked);
  SetActive(levelLabel, !locked);
  ShowLocked(locked);
  // The stone's sprite and the numbers are skipped, as a locked card shows neither.
  if (locked) return HideAttributes();

  const auto stone =
      ContentManager::GetTemplate<BoardObject>(StoneTypeExt::ToAssetString(definition.specialGem, definition.color));
  if (stone) stoneIcon->SetSprite(stone->sprite);
  const int attack = hero.AttackPowerBase();
  const int healing = hero.HealingPowerBase();
  // Only the stronger of the two powers is shown. Attack 30 and healing 45 show healing 45; at 30
  // and 30 the attack is shown.
  const bool healer = attack < healing;
  Show(healingAttribute, healer ? std::optional(healing) : std::nullopt);
  Show(attackAttribute, healer ? std::nullopt : std::optional(attack));
  Show(healthAttribute, hero.HealthBase());
}

void HeroInGamePresenter::PresentUnkownHero(StoneColor color) {
  SetActive(lockIcon, true);
  SetActive(stoneIcon, false);
  // With no hero to ask, the colour alone picks the background.
  backgroundCard->SetSprite(Sprite::Named(StoneColorExt::ToBackgroundSprite(color)));
  heroIcon->SetSprite(unknownHeroSprite);
  levelLabel->SetText("");
  SetActive(levelLabel, false);
  SetActive(levelIcon, false);
  ShowLocked(true);
  HideAttributes();
}

void HeroInGamePresenter::ShowLocked(bool locked) {
  // Locked, the background is drawn at half opacity.
  backgroundCard->SetColor(locked ? Dimmed : Color::White());
  if (heroIconMaterial) heroIconMaterial->hsbc = locked ? GreyedIcon : PlainIcon;
}

void HeroInGamePresenter::HideAttributes() {
  for (const auto& attribute : {attackAttribute, healingAttribute, healthAttribute}) SetActive(attribute, false);
}

}  // namespace game
