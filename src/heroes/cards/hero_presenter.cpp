/*
 * Fills a hero card, and the hero popup when one is bound, from a model::Hero. PresentHero stores
 * the hero, writes the parts shared by both states and branches to the unlocked or the locked
 * look; PresentUnknownHero draws a placeholder without storing a hero. Both looks write many of
 * the same widgets, so a change to one usually needs its counterpart in the other. Around an
 * upgrade, ManageUpgradeAnimation fires the animator and lets Update grow the level bar,
 * RefreshHeroCard redraws the card with the gains, and CallExpResoursesAnimation sends experience
 * tokens flying to the main menu.
 */
#include "heroes/cards/hero_presenter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "board/objects/board_object.h"
#include "board/stone_type.h"
#include "effects/anim/anim_util.h"
#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/config/config.h"
#include "foundation/content/content_manager.h"
#include "foundation/text/local_text.h"
#include "foundation/text/string_extensions.h"
#include "heroes/cards/attribute_presenter.h"
#include "heroes/cards/hero_evolution_presenter.h"
#include "heroes/cards/hero_models_list.h"
#include "meta/main_menu.h"
#include "model/hero.h"
#include "model/model.h"
#include "model/player.h"
#include "model/team.h"
#include "ui/interface_sound.h"
#include "ui/popups/popup_view.h"
#include "ui/widgets/progress_bar.h"

namespace game {

using namespace engine;
using StringExtensions::LocalizedFormat;
using StringExtensions::LocalizedString;

namespace {

// Pairs a stone colour with the word that ends its sprite names.
struct ColorFrames {
  StoneColor color;
  const char* word;
};
// The order matters: PopupIndex returns positions in this table, and the popup's sprite and name
// lists are indexed with them. The words are joined into sprite names as they stand, so their
// spelling has to match the assets, including the one for orange.
constexpr std::array Frames{ColorFrames{StoneColor::Blue, "blue"},     ColorFrames{StoneColor::Green, "green"},
                            ColorFrames{StoneColor::Red, "red"},       ColorFrames{StoneColor::Yellow, "yellow"},
                            ColorFrames{StoneColor::Purple, "purple"}, ColorFrames{StoneColor::Orange, "turqoise"}};

/// The place of a colour in the hero popup's lists, which leave out orange.
std::optional<int> PopupIndex(StoneColor color) {
  // Orange sits at index 5, past the end of this loop, so it yields nullopt and PresentHeroPopup
  // leaves the frames and names untouched.
  for (int index = 0; index < 5; ++index) {
    if (Frames[index].color == color) return index;
  }
  return std::nullopt;
}

// Joins prefix and colour word, so "card-d-bg-" with blue asks the model for "card-d-bg-blue". A
// colour that is not in the table gives an empty sprite.
Sprite FrameSprite(const char* prefix, StoneColor color) {
  for (const ColorFrames& frame : Frames) {
    if (frame.color == color) return GameManager::Model()->SpriteForName(std::string(prefix) + frame.word);
  }
  return {};
}

// Sprite names of the card's two grey looks, and the avatar's shader values
constexpr Vec4 Coloured{0, 0.5f, 0.5f, 0.5f};
// Replaces the fourth shader value, the saturation, which is 0.5 in the coloured look.
constexpr float Grey = 0;
constexpr Color Opaque{1, 1, 1, 1};
// The locked and the unknown look share these two alphas; PresentUnlocked puts the same images
// back to opaque.
constexpr float LockedBackgroundAlpha = 0.3f;
constexpr float LockedIconAlpha = 0.58f;
/// How far the next level's gains drop on a hero that has none.
constexpr float NoNextLevelDrop = 230;
// The level track has a slot for each level and one for each evolution badge.
constexpr int EvolutionSlots = 2;
// Added once per Update call, not scaled by elapsed time, so the bar's speed follows the frame
// rate.
constexpr float BarGrowthPerFrame = 0.001f;
// The flight of the experience that an upgrade gives the team
constexpr int TokensOneEach = 10;
// Upper limit once a gain is above TokensOneEach; each token then stands for more than one point.
constexpr int MaxTokens = 10;
constexpr float TokenEndScale = 0.6f;
constexpr float TokenDelay = 0.1f;
constexpr float TargetBumpScale = 1.25f;
constexpr float TargetBumpSeconds = 0.2f;

// Card layouts differ in which widgets they have, so this helper and the next two skip a reference
// that is not set.
void SetText(const Ref<Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetKey(const Ref<ILocalText>& label, const std::string& key) {
  if (label) label->SetKey(key);
}

void SetColor(const Ref<Image>& image, Color color) {
  if (image) image->SetColor(color);
}

// Levels count from 1 and the table from 0, so level 1 reads row 0. The refresh text and the token
// flight both use this, which keeps the number shown and the number flown equal.
int ExperienceGain(int level) { return Config::UpgradeExperienceGain.at(level - 1)[0]; }

}  // namespace

ENGINE_COMPONENT(HeroPresenter);

void HeroPresenter::HeroPopup::Bind(Fields& fields) {
  fields("_heroBackground", _heroBackground);
  fields("_backgrounds", _backgrounds);
  fields("_heroSmallAvatarBackground", _heroSmallAvatarBackground);
  fields("_smallAvatarBackgrounds", _smallAvatarBackgrounds);
  fields("_progressBarBorderImage", _progressBarBorderImage);
  fields("_progressBarBorders", _progressBarBorders);
  fields("_heroNames", _heroNames);
  fields("_heroFather", _heroFather);
  fields("_heroModelsListScript", _heroModelsListScript);
  fields("_damageUpgradeText", _damageUpgradeText);
  fields("_healthUpgradeText", _healthUpgradeText);
  fields("_experienceGainText", _experienceGainText);
  fields("_glowList", _glowList);
  fields("_borderImage", _borderImage);
  fields("_borderEffectLvl5", _borderEffectLvl5);
  fields("_borderEffectLvl10", _borderEffectLvl10);
  fields("_expFloatingResourse", _expFloatingResourse);
}

// Widgets bound as optional may be absent from a layout, which is why the presenting code tests
// them before use. The two messages at the end expose RefreshHeroCard and
// CallExpResoursesAnimation by name, so renaming a string there breaks whoever sends it.
void HeroPresenter::Bind(Fields& fields) {
  fields("_ShowCardsRemainingText", _ShowCardsRemainingText);
  fields.Optional("containerSceneObject", containerSceneObject);
  fields.Optional("icon", icon);
  fields.Optional("backgroundImage", backgroundImage);
  fields.Optional("backgroundTitleImage", backgroundTitleImage);
  fields.Optional("borderBackground", borderBackground);
  fields.Optional("lockImage", lockImage);
  fields.Optional("iconPanel", iconPanel);
  fields.Optional("ribbonPanel", ribbonPanel);
  fields.Optional("shadowObject", shadowObject);
  fields.Optional("nameLabel", nameLabel);
  fields.Optional("nameLabelLocal", nameLabelLocal);
  fields.Optional("nameLabelLocal2", nameLabelLocal2);
  fields.Optional("levelIcon", levelIcon);
  fields.Optional("levelLabel", levelLabel);
  fields.Optional("levelLabel2", levelLabel2);
  fields.Optional("fullLevelLabel", fullLevelLabel);
  fields.Optional("fullLevelLabel2", fullLevelLabel2);
  fields.Optional("descriptionLabel", descriptionLabel);
  fields.Optional("descriptionLabel2", descriptionLabel2);
  fields.Optional("descriptionLabelLocal", descriptionLabelLocal);
  fields.Optional("descriptionLabelLocal2", descriptionLabelLocal2);
  fields.Optional("specialStoneIcon", specialStoneIcon);
  fields.Optional("specialStoneGlow", specialStoneGlow);
  fields.Optional("specialLabel", specialLabel);
  fields.Optional("specialDescriptionLabel", specialDescriptionLabel);
  fields.Optional("specialLabel2", specialLabel2);
  fields.Optional("specialDescriptionLabel2", specialDescriptionLabel2);
  fields.Optional("cardsDetailLabel", cardsDetailLabel);
  fields.Optional("cardsDetailLabel2", cardsDetailLabel2);
  fields.Optional("cardsDetailLabelLocal", cardsDetailLabelLocal);
  fields.Optional("cardsDetailLabelLocal2", cardsDetailLabelLocal2);
  fields.Optional("levelUpBar", levelUpBar);
  fields.Optional("nextLevelContainer", nextLevelContainer);
  fields.Optional("levelBar", levelBar);
  fields.Optional("glowLevelBar", glowLevelBar);
  fields.Optional("level5Evolution", level5Evolution);
  fields.Optional("level10Evolution", level10Evolution);
  fields.Optional("newBadge", newBadge);
  fields.Optional("attributePresenter", attributePresenter);
  fields("material", material);
  fields("iconPanelBG", iconPanelBG);
  fields("iconPanelBGGrey", iconPanelBGGrey);
  fields("ribbonBG", ribbonBG);
  fields("ribbonBGGrey", ribbonBGGrey);
  fields("popup", popup);
  fields.Message("RefreshHeroCard", this, [this] { RefreshHeroCard(); });
  fields.Message("CallExpResoursesAnimation", this, [this] { CallExpResoursesAnimation(); });
}

void HeroPresenter::Awake() {
  SetShadowObjectHidden(true);
  if (icon && material) {
    // A card of its own, so that greying one card leaves the others alone.
    material = material.Copy();
    // The icon and the special stone share this one copy, so a single write in SetHsbcSaturation
    // greys or colours both.
    icon->SetMaterial(material);
    if (specialStoneIcon) specialStoneIcon->SetMaterial(material);
  }
  _myAnimator = Host().Get<Animator>();
}

Sprite HeroPresenter::BackgroundForColor(StoneColor color) { return FrameSprite("card-d-bg-", color); }
Sprite HeroPresenter::BackgroundTitleForColor(StoneColor color) { return FrameSprite("card-d-title-", color); }
Sprite HeroPresenter::LevelBackgroundForColor(StoneColor color) { return FrameSprite("card-lvl-bg-", color); }

// The hero is taken by value, so RefreshHeroCard can pass m_Hero itself. A null hero hides the
// container and returns before any widget is written. Otherwise the common parts come first, then
// one of the two looks.
void HeroPresenter::PresentHero(model::Shared<model::Hero> hero, bool unlocked, bool isRefreshPopup) {
  m_Hero = std::move(hero);
  m_Unlocked = unlocked;
  if (containerSceneObject) containerSceneObject->SetActive(m_Hero != nullptr);
  if (!m_Hero) return;
  PresentCommon(*m_Hero);
  if (unlocked) {
    PresentUnlocked(m_Hero, isRefreshPopup);
  } else {
    PresentLocked();
  }
  // The level track has just been set to its exact fill, so any growth still running in Update is
  // stopped. ManageUpgradeAnimation therefore has to run after PresentHero, not before it, for the
  // bar to move.
  _isBarAnimating = false;
}

// Runs for locked and unlocked heroes alike. The plain label receives text translated now, while
// the local labels receive the key and do their own lookup.
void HeroPresenter::PresentCommon(const model::Hero& hero) {
  const HeroDefinition& definition = *hero.Definition();
  if (icon) icon->SetSprite(hero.GetAvatar());
  SetText(nameLabel, LocalizedString(definition.name));
  SetKey(nameLabelLocal, definition.name);
  SetKey(nameLabelLocal2, definition.name);
  if (backgroundImage) backgroundImage->SetSprite(BackgroundForColor(definition.color));
  if (backgroundTitleImage) backgroundTitleImage->SetSprite(BackgroundTitleForColor(definition.color));
}

// Besides filling in the hero's data, this reverses what PresentLocked did to a reused card:
// saturation, panel sprites, level icon, lock image and image alphas are all set again.
void HeroPresenter::PresentUnlocked(const model::Shared<model::Hero>& hero, bool isRefreshPopup) {
  const HeroDefinition& definition = *hero->Definition();
  if (popup) PresentHeroPopup(*hero, isRefreshPopup);

  if (specialStoneIcon) {
    specialStoneIcon->SetEnabled(true);
    // The stone's picture comes from the board object template for the hero's special gem and
    // colour; without a template the icon gets an empty sprite.
    const auto stone =
        ContentManager::GetTemplate<BoardObject>(StoneTypeExt::ToAssetString(definition.specialGem, definition.color));
    specialStoneIcon->SetSprite(stone ? stone->sprite : Sprite());
  }
  if (specialStoneGlow) specialStoneGlow->SetSprite(hero->GetHeroDiamonsGlow());
  SetHsbcSaturation(Coloured.w);
  if (iconPanel && iconPanelBG) iconPanel->SetSprite(iconPanelBG);
  if (ribbonPanel && ribbonBG) ribbonPanel->SetSprite(ribbonBG);

  if (levelIcon) {
    levelIcon->Host().SetActive(true);
    levelIcon->SetSprite(LevelBackgroundForColor(definition.color));
  }
  SetText(levelLabel, std::to_string(hero->Level));
  SetText(levelLabel2, std::to_string(hero->Level));
  SetText(fullLevelLabel, LocalizedFormat("level_x", hero->Level));
  SetText(fullLevelLabel2, LocalizedFormat("level_x", hero->Level));
  // Text keys are built from the definition's name: "_d" for the description, "_s" for the
  // special's title and "_sd" for the special's description. A hero named "x" thus needs "x_d",
  // "x_s" and "x_sd".
  const std::string description = definition.name + "_d";
  SetText(descriptionLabel, LocalizedString(description));
  SetText(descriptionLabel2, LocalizedString(description));
  SetKey(descriptionLabelLocal, description);
  SetKey(descriptionLabelLocal2, description);
  if (newBadge) newBadge->SetActive(hero->IsNew());
  SetKey(specialLabel, definition.name + "_s");
  SetKey(specialLabel2, definition.name + "_s");
  SetKey(specialDescriptionLabel, definition.name + "_sd");
  SetKey(specialDescriptionLabel2, definition.name + "_sd");

  // At the top level there is no required card count, so the counts are skipped and the progress
  // bar is hidden.
  if (hero->HasNextLevel()) {
    const int collected = hero->CollectedCards;
    const int required = hero->RequiredCardsForNextLevel();
    SetText(cardsDetailLabel, LocalizedFormat("cards_remaining", collected, required));
    SetText(cardsDetailLabel2, LocalizedFormat("cards_remaining", collected, required));
    // The card may show another hero by the time the language changes.
    const auto cards = [this](const std::string& text) -> std::string {
      // The formatter reads m_Hero when it runs instead of capturing the counts, and gives an
      // empty text if that hero is gone or at its top level.
      if (!m_Hero || !m_Hero->HasNextLevel()) return "";
      // With the flag set, the translated sentence is the pattern; otherwise just the numbers
      // appear, so 3 collected of 10 reads "3/10".
      const auto shown = _ShowCardsRemainingText ? std::string_view(text) : std::string_view("{0}/{1}");
      return Format(shown, m_Hero->CollectedCards, m_Hero->RequiredCardsForNextLevel());
    };
    for (const Ref<ILocalText>& label : {cardsDetailLabelLocal, cardsDetailLabelLocal2}) {
      if (!label) continue;
      label->textFormatter = cards;
      label->SetKey("cards_remaining");
    }
    if (levelUpBar) {
      levelUpBar->Host().SetActive(true);
      // Both counts are cast first because integer division would give 0 until the goal is met; 3
      // of 10 cards gives 0.3.
      levelUpBar->SetProgress(static_cast<float>(collected) / static_cast<float>(required));
    }
  } else if (levelUpBar) {
    levelUpBar->Host().SetActive(false);
  }

  if (attributePresenter) attributePresenter->PresentAttributeContainer(hero.get());
  if (lockImage) lockImage->SetEnabled(false);
  if (levelBar) PresentLevelTrack(*hero);
  // Restores full alpha on the four images that SetFrameAlpha fades for a locked or unknown hero.
  for (const Ref<Image>& image : {backgroundImage, backgroundTitleImage, icon, borderBackground}) {
    SetColor(image, Opaque);
  }
}

// Dresses the popup in the hero's colour, swaps in the figure for its rank and sets the glow and
// border by level. On opening it also records the base values that RefreshHeroCard later
// subtracts.
void HeroPresenter::PresentHeroPopup(const model::Hero& hero, bool isRefreshPopup) {
  HeroPopup& parts = *popup;
  if (const std::optional<int> index = PopupIndex(hero.GetHunterColor())) {
    parts._heroBackground->SetSprite(parts._backgrounds.at(*index));
    for (const Ref<Image>& image : parts._heroSmallAvatarBackground) {
      image->SetSprite(parts._smallAvatarBackgrounds.at(*index));
    }
    parts._progressBarBorderImage->SetSprite(parts._progressBarBorders.at(*index));
    const Ref<Label>& name = parts._heroNames.at(*index);
    name->Host().SetActive(true);
    name->SetText(LocalizedString(hero.Definition()->name));
  }
  // A refresh replaces the figure but keeps the recorded attack and health; overwriting them here
  // would make the gains in RefreshHeroCard come out as zero.
  if (isRefreshPopup) {
    if (_heroModelObject) _heroModelObject->Destroy();
  } else {
    _oldAtkValue = hero.AttackPowerBase();
    _oldHealthValue = hero.HealthBase();
  }
  // HeroIdentifier counts from 1 and the list from 0. Integer division turns the level into a
  // rank: 4 gives 0, 7 gives 1 and 10 gives 2.
  const Template<> model = parts._heroModelsListScript->GetCharacterSkin(hero.HeroIdentifier - 1, hero.Level / 5);
  _heroModelObject = model ? model.Instantiate(parts._heroFather) : nullptr;

  const bool hasNext = hero.HasNextLevel();
  if (!hasNext && nextLevelContainer) {
    nextLevelContainer->SetPosition(nextLevelContainer->Position() - Vec2(0, NoNextLevelDrop));
  }
  parts._damageUpgradeText->Host().SetActive(hasNext);
  parts._healthUpgradeText->Host().SetActive(hasNext);
  // Switches all glows off first, so after a level change the previous one does not stay lit. A
  // hero at level 3 with a next level then lights index 2; one at the top level lights none.
  for (const Ref<Object>& glow : parts._glowList) glow->SetActive(false);
  if (hasNext && hero.Level - 1 < std::ssize(parts._glowList)) parts._glowList[hero.Level - 1]->SetActive(true);
  parts._borderImage->Host().SetActive(hero.Level >= 5);
  // Level 10 is tested first because it would also pass the test for 5. Below 5 the border object
  // is inactive, so its material is left alone.
  if (hero.Level >= 10) {
    parts._borderImage->SetMaterial(parts._borderEffectLvl10);
  } else if (hero.Level >= 5) {
    parts._borderImage->SetMaterial(parts._borderEffectLvl5);
  }
}

// Computes the width of one slot and remembers the level; Update uses both to find where the
// growing bar stops.
void HeroPresenter::PresentLevelTrack(const model::Hero& hero) {
  _levelRelativeToBar = 1.f / static_cast<float>(std::ssize(hero.Definition()->levels) + EvolutionSlots);
  _heroLevel = hero.Level;
  // An evolution badge takes up a slot of its own, so passing it adds one. With ten levels the bar
  // has 12 slots: level 5 fills 5, level 7 fills 8 and level 10 fills all 12.
  const int slots = hero.Level <= 5 ? hero.Level : hero.Level < 10 ? hero.Level + 1 : hero.Level + 2;
  const float fill = _levelRelativeToBar * static_cast<float>(slots);
  levelBar->SetFillAmount(fill);
  if (glowLevelBar) glowLevelBar->SetFillAmount(fill);
  if (level5Evolution) level5Evolution->PresentHeroEvolution(hero);
  if (level10Evolution) level10Evolution->PresentHeroEvolution(hero);
}

// Greys the card, shows the lock and blanks the data of the unlocked look. The avatar and name
// from PresentCommon stay visible, the avatar faded.
void HeroPresenter::PresentLocked() {
  if (specialStoneIcon) specialStoneIcon->SetEnabled(false);
  SetHsbcSaturation(Grey);
  if (iconPanel && iconPanelBGGrey) iconPanel->SetSprite(iconPanelBGGrey);
  if (ribbonPanel && ribbonBGGrey) ribbonPanel->SetSprite(ribbonBGGrey);
  if (lockImage) lockImage->SetEnabled(true);
  if (levelUpBar) {
    levelUpBar->SetProgress(0);
    levelUpBar->Host().SetActive(false);
  }
  SetFrameAlpha(LockedBackgroundAlpha, LockedIconAlpha);
  // The panel is hidden through its container, with no values presented; PresentAttributeContainer
  // handles it again once the hero is unlocked.
  if (attributePresenter && attributePresenter->containerSceneObject) {
    attributePresenter->containerSceneObject->SetActive(false);
  }
  if (levelIcon) levelIcon->Host().SetActive(false);
  for (const Ref<Label>& label :
       {levelLabel, levelLabel2, descriptionLabel, descriptionLabel2, cardsDetailLabel, cardsDetailLabel2}) {
    SetText(label, "");
  }
  if (newBadge) newBadge->SetActive(false);
  if (cardsDetailLabelLocal) {
    // PresentUnlocked may have left its card count formatter on this label, so one that returns an
    // empty text takes its place.
    cardsDetailLabelLocal->textFormatter = [](const std::string&) { return std::string(); };
    cardsDetailLabelLocal->SetKey("");
  }
  if (cardsDetailLabelLocal2) {
    // Clears the card count formatter here too, since it would turn the "locked" text into
    // numbers.
    cardsDetailLabelLocal2->textFormatter = nullptr;
    cardsDetailLabelLocal2->SetKey("locked");
  }
}

// Placeholder for a hero that is known by its colour alone. It borrows the locked look's grey and
// alphas, with a fixed icon and a "coming_soon" name, and leaves m_Hero as it was.
void HeroPresenter::PresentUnknownHero(StoneColor color) {
  if (icon) icon->SetSprite(ContentManager::GetSprite("Hero_unknown"));
  if (backgroundImage) backgroundImage->SetSprite(BackgroundForColor(color));
  if (backgroundTitleImage) backgroundTitleImage->SetSprite(BackgroundTitleForColor(color));
  SetHsbcSaturation(Grey);
  if (newBadge) newBadge->SetActive(false);
  if (attributePresenter && attributePresenter->containerSceneObject) {
    attributePresenter->containerSceneObject->SetActive(false);
  }
  SetKey(nameLabelLocal2, "coming_soon");
  specialStoneIcon->SetEnabled(false);
  lockImage->SetEnabled(true);
  if (levelUpBar) {
    levelUpBar->SetProgress(0);
    levelUpBar->Host().SetActive(false);
  }
  if (levelIcon) levelIcon->SetEnabled(false);
  if (cardsDetailLabelLocal2) {
    cardsDetailLabelLocal2->textFormatter = nullptr;
    cardsDetailLabelLocal2->SetKey("locked");
  }
  SetFrameAlpha(LockedBackgroundAlpha, LockedIconAlpha);
  levelLabel2->SetText("");
}

// Rewrites the whole shader vector, with the other three values taken from Coloured, so the
// saturation is all that varies between the looks.
void HeroPresenter::SetHsbcSaturation(float saturation) const {
  if (material) material->hsbc = {Coloured.x, Coloured.y, Coloured.z, saturation};
}

// The background and its title share one alpha, the icon and the border the other, which lets a
// locked card's avatar stand out from its faded frame.
void HeroPresenter::SetFrameAlpha(float background, float iconAlpha) const {
  SetColor(backgroundImage, Opaque.WithAlpha(background));
  SetColor(backgroundTitleImage, Opaque.WithAlpha(background));
  SetColor(icon, Opaque.WithAlpha(iconAlpha));
  SetColor(borderBackground, Opaque.WithAlpha(iconAlpha));
}

void HeroPresenter::HideNewBadge() const {
  if (newBadge) newBadge->SetActive(false);
}

// Hiding makes the shadow fully transparent instead of deactivating its object, and also resets
// the scale to 1. Showing it leaves the scale alone.
void HeroPresenter::SetShadowObjectHidden(bool hidden) const {
  if (!shadowObject) return;
  shadowObject->SetColor(hidden ? Color{0, 0, 0, 0} : Color{1, 1, 1, 0.3f});
  if (hidden) shadowObject->Host().SetLocalScale(1);
}

// Picks the trigger from the hero's level at the time of the call: 5 and 10 have their own
// animations, other levels share one. The bar flag is set even without an animator or a hero.
void HeroPresenter::ManageUpgradeAnimation() {
  if (_myAnimator && m_Hero) {
    const int level = m_Hero->Level;
    _myAnimator->SetTrigger(level == 5 ? "UpgradeLvl5" : level == 10 ? "UpgradeLvl10" : "UpgradeSimple");
  }
  _isBarAnimating = true;
}

// Grows the bar a little per frame towards one slot past the level last drawn by
// PresentLevelTrack. With 12 slots and level 3 it runs from 0.25 to about 0.333, roughly 84
// frames. The flag stays set at the end; the fill test is what stops the growth.
void HeroPresenter::Update() {
  if (!_isBarAnimating || !levelBar) return;
  if (levelBar->FillAmount() >= _levelRelativeToBar * static_cast<float>(_heroLevel + 1)) return;
  levelBar->SetFillAmount(levelBar->FillAmount() + BarGrowthPerFrame);
  if (glowLevelBar) glowLevelBar->SetFillAmount(levelBar->FillAmount());
}

// Redraws the stored hero as unlocked and in refresh mode, which preserves the old attack and
// health. The popup's gains are measured against those values.
void HeroPresenter::RefreshHeroCard() {
  if (!m_Hero) return;
  PresentHero(m_Hero, true, true);
  if (attributePresenter) attributePresenter->PresentAttributeContainer(m_Hero.get());
  if (!popup) return;
  const int attack = m_Hero->AttackPowerBase();
  const int health = m_Hero->HealthBase();
  popup->_damageUpgradeText->SetText("+" + std::to_string(attack - _oldAtkValue));
  popup->_healthUpgradeText->SetText("+" + std::to_string(health - _oldHealthValue));
  // Raised after the texts are written, so the next refresh shows its own gain: with 100 recorded
  // and 112 now, the text is "+12" and 112 becomes the new base. The maximum keeps a recorded
  // value from ever dropping.
  _oldAtkValue = std::max(_oldAtkValue, attack);
  _oldHealthValue = std::max(_oldHealthValue, health);
  popup->_experienceGainText->SetText("+" + std::to_string(ExperienceGain(m_Hero->Level)));
}

void HeroPresenter::CallExpResoursesAnimation() {
  if (m_Hero) AnimateFlyingExperience(ExperienceGain(m_Hero->Level));
}

// Sends tokens from the popup's gain text to the team icon in the main menu and updates the team
// level label as they land. The amount must already be part of the team's points, because the
// starting value is found by subtracting it. Nothing happens for a zero amount or without the
// popup, the menu or its two widgets.
void HeroPresenter::AnimateFlyingExperience(int amount) {
  const Ref<MainMenu> menu = GameManager::MainMenu();
  if (amount == 0 || !popup || !menu) return;
  const Ref<Image> icon = menu->TeamExperienceIcon();
  const Ref<Label> levelText = menu->TeamLevelLabel();
  if (!icon || !levelText) return;
  const Ref<Object> target = &icon->Host();
  const Sprite token = ContentManager::GetSprite("deck-level-bg");
  const model::Team& team = *GameManager::Team();

  int count = amount;
  float share = 1;
  if (amount > TokensOneEach) {
    // Up to 10 points fly as one token each. Above that the count is half the amount, rounded up
    // and capped: 12 points make 6 tokens worth 2, and 25 points make 10 tokens worth 2.5.
    count = std::min(static_cast<int>(std::ceil(amount * 0.5)), MaxTokens);
    share = static_cast<float>(amount) / static_cast<float>(count);
  }
  float start = static_cast<float>(team.ExperiencePoints - amount);
  int threshold = 0;
  // A negative start means the gain carried the team into a new level and its points began again.
  // Adding the current level's threshold puts the start back on the old level's scale: 3 points
  // after a gain of 10, with a threshold of 20, gives -7 + 20 = 13.
  if (start < 0) {
    threshold = team.CurrentLevel().experience;
    start += static_cast<float>(threshold);
  } else {
    threshold = team.HasNextLevel() ? team.NextLevel().experience : team.CurrentLevel().experience;
  }
  // Shared by the callbacks of all tokens, so when one token crosses the threshold, those landing
  // later compare with the next one. A captured int would give each its own copy.
  const auto row = std::make_shared<int>(threshold);

  PlayInterfaceSound(SoundNames::UI_Resources_Appear);
  const Vec2 from = popup->_experienceGainText->Host().Position();
  for (int index = 0; index < count; ++index) {
    const Ref<Image> flying = popup->_expFloatingResourse.Instantiate(this);
    flying->SetSprite(token);
    // The running total when this token lands, rounded because a share can be fractional. From a
    // start of 13 with single points the totals are 14, 15 and so on, and the seventh token
    // reaches a threshold of 20.
    const int total = static_cast<int>(std::nearbyint(share * static_cast<float>(index + 1) + start));
    const bool last = index == count - 1;
    // Each token starts 0.1 seconds after the one before, so they land one by one and the
    // callbacks see rising totals.
    AnimUtil::FlyToPosition(flying, from, target->Position(), TokenEndScale, TokenDelay * static_cast<float>(index))
        .OnComplete(flying, [this, flying, target, levelText, row, total, last, index] {
          // Tokens land faster than the 0.2 second bump lasts, so the running tween is ended
          // before the scale is set again; otherwise two tweens would drive the same scale.
          targetBump.Kill();
          target->SetLocalScale(TargetBumpScale);
          targetBump = tween::Scale(target, 1, TargetBumpSeconds);
          GameManager::Sound()->PlaySequence(SoundNames::UI_Flying_Diamond, index);
          const model::Team& arrived = *GameManager::Team();
          // The team already has its new level in the model; the label catches up when the tokens
          // reach the threshold. The popup around this card, if there is one, is dismissed at that
          // moment.
          if (total >= *row) {
            levelText->SetText(std::to_string(arrived.Level));
            if (arrived.HasNextLevel()) *row = arrived.NextLevel().experience;
            if (const Ref<PopupView> view = Host().GetInParents<PopupView>()) view->Dismiss(false);
          }
          // The last token writes the level once more, so the label agrees with the model even if
          // no token crossed a threshold.
          if (last && arrived.HasNextLevel()) levelText->SetText(std::to_string(arrived.Level));
          flying->Host().Destroy();
        });
  }
}

}  // namespace game
