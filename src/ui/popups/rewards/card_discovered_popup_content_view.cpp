/*
 * Fills the popup with a newly found hero, item or monster and plays a timed reveal of its card. A
 * Present method fills the presenters and texts, then hands that card's parts to Show, which
 * stores them as the running card and starts the AnimateIn coroutine. AnimateIn hides the details,
 * swaps the picture for an unknown one, runs ChargeUp, and then calls Reveal and FinishReveal. The
 * card must be complete before Show, because AnimateIn remembers the picture it finds there and
 * Reveal puts that one back.
 */
#include "ui/popups/rewards/card_discovered_popup_content_view.h"

#include "board/objects/board_object.h"
#include "board/stone_type.h"
#include "effects/anim/anim_util.h"
#include "engine/anim/particle_system.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/content/content_manager.h"
#include "foundation/content/definition_records.h"
#include "foundation/core/utils_input.h"
#include "foundation/text/string_extensions.h"
#include "heroes/cards/attribute_presenter.h"
#include "heroes/cards/hero_presenter.h"
#include "heroes/cards/item_presenter.h"
#include "heroes/cards/monster_presenter.h"
#include "model/hero.h"
#include "model/item.h"
#include "model/monster.h"
#include "ui/interface_sound.h"

namespace game {

using namespace engine;
using namespace StringExtensions;

ENGINE_COMPONENT(CardDiscoveredPopupContentView);

namespace {

/// Seconds of the charge-up.
constexpr float Charge = 1.5f;
constexpr float MonsterScale = 1.5f;
// The tint that the card's material reaches at the height of the charge-up, before ChargeUp leads
// it back to NeutralHsbc.
constexpr Vec4 Flash{0, 1, 0.5f, 0.5f};
// Reveal moves the headline from here to HeadlineY, so it travels 140 units, from -200 to -60.
constexpr Vec2 HeadlineStart{0, -200};
constexpr float HeadlineY = -60;
constexpr float LightScale = 2.2f;
constexpr int RevealParticles = 50;

}  // namespace

void CardDiscoveredPopupContentView::CardParts::Bind(Fields& fields) {
  fields("root", root);
  fields("icon", icon);
  fields("newBadge", newBadge);
  // These three may be missing from a template, so each use has to test them for null first.
  fields.Optional("ribbon", ribbon);
  fields.Optional("overlayIcon", overlayIcon);
  fields.Optional("nameLabel", nameLabel);
}

void CardDiscoveredPopupContentView::Bind(Fields& fields) {
  fields("headlineLabel", headlineLabel);
  fields("nameLabel", nameLabel);
  fields("discoveredLabel", discoveredLabel);
  fields("descriptionLabel", descriptionLabel);
  fields("heroPresenter", heroPresenter);
  fields("itemPresenter", itemPresenter);
  fields("monsterPresenter", monsterPresenter);
  fields("heroCard", heroCard);
  fields("itemCard", itemCard);
  fields("monsterCard", monsterCard);
  fields("attrPresenter", attrPresenter);
  fields("attrPresenterCG", attrPresenterCG);
  fields("arrowDown", arrowDown);
  fields.Optional("tapToContinue", tapToContinue);
  fields("indicatorImage", indicatorImage);
  fields("indicatorLabel", indicatorLabel);
  fields("logBook", logBook);
  fields("heroes", heroes);
  fields("specialStoneCG", specialStoneCG);
  fields("specialStoneImage", specialStoneImage);
  fields("specialStoneLabel", specialStoneLabel);
  fields("specialStoneName", specialStoneName);
  fields("specialStoneDescription", specialStoneDescription);
  fields("cardFoundPS", cardFoundPS);
  fields("lightEffect", lightEffect);
}

void CardDiscoveredPopupContentView::PresentHero(model::Shared<model::Hero> hero, Callback<> dismiss) {
  selectedHero = hero;
  const HeroDefinition& definition = *hero->Definition();
  heroPresenter->PresentHero(hero, true, false);
  attrPresenter->PresentAttributeContainer(hero.get());
  headlineLabel->SetText(LocalizedString("new_card_hero"));
  // The text keys are built from the definition's name: a hero named "knight" would look up
  // "knight_d" here, and "knight_s" and "knight_sd" for the special stone below.
  descriptionLabel->SetText(LocalizedString(definition.name + "_d"));
  PresentIndicator("heroes", heroes);
  FillBlanks(heroCard, definition.name, hero->GetAvatar());

  const auto stone =
      ContentManager::GetTemplate<BoardObject>(StoneTypeExt::ToAssetString(definition.specialGem, definition.color));
  // When no template matches the gem and colour, the image keeps whatever sprite it already has.
  if (stone) specialStoneImage->SetSprite(stone->sprite);
  specialStoneLabel->SetText(LocalizedString("special_stone"));
  specialStoneName->SetText(LocalizedString(definition.name + "_s"));
  specialStoneDescription->SetText(LocalizedString(definition.name + "_sd"));
  Show(Kind::Hero, heroCard, std::move(dismiss));
}

void CardDiscoveredPopupContentView::PresentItem(model::Shared<model::Item> item, int /*area*/, Callback<> dismiss) {
  selectedItem = item;
  itemPresenter->PresentItem(item);
  attrPresenter->PresentAttributeContainer(item.get());
  const ItemDefinition& definition = *item->Definition();
  headlineLabel->SetText(LocalizedString("new_card_item"));
  descriptionLabel->SetText(LocalizedString(definition.name + "_d"));
  PresentIndicator("heroes", heroes);
  FillBlanks(itemCard, definition.name, definition.Icon());
  Show(Kind::Item, itemCard, std::move(dismiss));
}

void CardDiscoveredPopupContentView::PresentMonster(model::Shared<model::Monster> monster, int area,
                                                    Callback<> dismiss) {
  selectedMonster = monster;
  monsterPresenter->PresentMonster(monster.get());
  attrPresenter->PresentAttributeContainer(monster.get());
  const MonsterDefinition& definition = *monster->Definition();
  headlineLabel->SetText(LocalizedString("new_card_dragon"));
  nameLabel->SetText(LocalizedString(definition.name));
  FillBlanks(monsterCard, definition.name, definition.Icon());
  // Two lookups are nested: for area 3 the text of "island_3" is found first and then placed into
  // the "discovered_area_x" sentence.
  discoveredLabel->SetText(LocalizedFormat("discovered_area_x", LocalizedString("island_" + std::to_string(area))));
  PresentIndicator("log", logBook);
  Show(Kind::Monster, monsterCard, std::move(dismiss));
}

void CardDiscoveredPopupContentView::FillBlanks(const CardParts& parts, const std::string& name,
                                                const Sprite& picture) {
  // Runs after the presenter, so a picture or name that the presenter has set wins over the one
  // passed in.
  if (!parts.icon->GetSprite()) parts.icon->SetSprite(picture);
  if (parts.nameLabel && parts.nameLabel->Text().empty()) parts.nameLabel->SetText(LocalizedString(name));
}

void CardDiscoveredPopupContentView::PresentIndicator(const char* key, const Sprite& sprite) {
  indicatorLabel->SetText(LocalizedString(key));
  indicatorImage->SetSprite(sprite);
}

// Copies the chosen card's parts into the members that the animation steps share, so those steps
// need not know which of the three cards is running.
void CardDiscoveredPopupContentView::Show(Kind shown, const CardParts& parts, Callback<> dismiss) {
  kind = shown;
  // Only the presenter of this kind of card shows one.
  SetActive(heroPresenter, kind == Kind::Hero);
  SetActive(itemPresenter, kind == Kind::Item);
  SetActive(monsterPresenter, kind == Kind::Monster);
  cardContainer = parts.root;
  iconImage = parts.icon;
  newBadge = parts.newBadge;
  ribbon = parts.ribbon;
  // Only a hero keeps its overlay. For the other kinds this is null, which makes ChargeUp leave
  // out the overlay's fade.
  overlayIcon = kind == Kind::Hero ? parts.overlayIcon : nullptr;
  restScale = kind == Kind::Monster ? MonsterScale : 1;
  // Taps stay off until Reveal turns them on together with the tap-to-continue line.
  touchEnabled = false;
  if (tapToContinue) tapToContinue->SetActive(false);
  dismissAction = std::move(dismiss);
  StartRoutine(AnimateIn());
}

Routine CardDiscoveredPopupContentView::AnimateIn() {
  PlayInterfaceSound(SoundNames::Hero_Found);
  // Must be set before ChargeUp, which dereferences it to animate the hsbc values.
  cardMaterial = iconImage->OwnMaterial();
  // Remembered before the unknown picture replaces it below. Taken any later, Reveal would bring
  // back the unknown picture instead of the real one.
  iconSprite = iconImage->GetSprite();
  for (Object* hidden : {&lightEffect->Host(), &headlineLabel->Host(), &nameLabel->Host(), &discoveredLabel->Host(),
                         &descriptionLabel->Host(), &indicatorImage->Host(), &indicatorLabel->Host(), &*arrowDown}) {
    hidden->SetActive(false);
  }
  // The two groups are hidden by alpha and not switched off, so FinishReveal shows them by setting
  // alpha to 1.
  attrPresenterCG->SetAlpha(0);
  specialStoneCG->SetAlpha(0);
  newBadge->SetActive(false);
  // Folds the ribbon to zero width at full height; Reveal widens it again.
  if (ribbon) ribbon->SetLocalScale({0, 1});
  const char* unknown = kind == Kind::Hero ? "Hero_unknown" : kind == Kind::Item ? "Items_unknown" : "Dragon_unknown";
  iconImage->SetSprite(ContentManager::GetSprite(unknown));

  cardContainer->SetLocalScale(0.5f);
  // Awaited so that the card has grown from 0.5 to its resting scale before the charge-up starts
  // to scale the same object.
  co_await tween::Scale(cardContainer, restScale, 0.5f).SetEase(Ease::OutBack);

  // Not awaited: the charge-up plays while this routine counts the time itself. The burst comes
  // after 1.5 - 0.05 = 1.45 seconds and the reveal 0.05 seconds later, at about 1.5.
  ChargeUp(Charge);
  co_await Seconds(Charge - 0.05f);

  cardFoundPS->Play();
  cardFoundPS->Emit(RevealParticles);
  co_await Seconds(0.05f);

  Reveal();
  co_await Seconds(0.5f);
  co_await FinishReveal();
}

// Starts several independent animations at once and returns only the shake. The duration covers
// the build-up; the return to normal runs on beyond it, while the card is already being revealed.
Tween CardDiscoveredPopupContentView::ChargeUp(float duration) {
  // Shrinks the card by 0.2 and lets it spring back: a monster goes from 1.5 to 1.3 and back to
  // 1.5, the other kinds from 1 to 0.8 and back to 1.
  tween::Sequence(this)
      .Append(tween::Scale(cardContainer, restScale - 0.2f, duration).SetEase(Ease::InCubic))
      .Append(tween::Scale(cardContainer, restScale, 0.3f).SetEase(Ease::OutBack, 20));
  Material::Values& shader = *cardMaterial;
  // With a duration of 1.5 the tint starts at 0.375 seconds and peaks at 0.375 + 1.2 = 1.575, so
  // the picture is swapped at about 1.5 while the flash is near its height. It holds for 0.025
  // seconds and is neutral again at 2.2.
  tween::Sequence(this)
      .AppendInterval(duration * 0.25f)
      .Append(tween::Member(shader, shader.hsbc, Flash, duration * 0.8f).SetEase(Ease::InCubic))
      .AppendInterval(0.025f)
      .Append(tween::Member(shader, shader.hsbc, NeutralHsbc, 0.6f));
  if (overlayIcon) {
    // Fades the overlay out in step with the flash, both ending at 1.575 seconds, but waits 0.075
    // seconds instead of 0.025 before it returns, so it comes back slightly after the colours
    // begin to settle.
    tween::Sequence(this)
        .AppendInterval(duration * 0.25f)
        .Append(tween::Tint(overlayIcon, Color(1, 1, 1, 0), duration * 0.8f).SetEase(Ease::InCubic))
        .AppendInterval(0.075f)
        .Append(tween::Tint(overlayIcon, Color::White(), 0.6f));
  }
  // A shake that dies down, played from its end, so that it grows.
  const Tween shake = tween::ShakePosition(cardContainer, duration, Vec2(5), 20, 90);
  shake.GoTo(duration);
  return shake.PlayBackwards();
}

// The moment the card opens: everything here starts together and nothing is awaited. AnimateIn
// waits half a second before it goes on, so the longer tweens are still running when FinishReveal
// begins.
void CardDiscoveredPopupContentView::Reveal() {
  PlayInterfaceSound(SoundNames::Card_Obtained);
  newBadge->SetActive(true);
  // The upper scale is taken from the badge's current one, so a badge at scale 1 pulses up to 1.1,
  // without end.
  AnimUtil::Pulse(newBadge, newBadge->LocalScale().x + 0.1f, 0.9f, Endless);
  touchEnabled = true;
  if (tapToContinue) tapToContinue->SetActive(true);

  headlineLabel->Host().SetActive(true);
  headlineLabel->Rect().SetAnchoredPosition(HeadlineStart);
  headlineLabel->Host().SetLocalScale(0);
  tween::MoveAnchoredY(headlineLabel, HeadlineY, 0.6f);
  tween::Scale(headlineLabel, 1, 1).SetEase(Ease::OutBack);

  iconImage->SetSprite(iconSprite);
  if (ribbon) tween::ScaleX(ribbon, 1, 0.3f).SetEase(Ease::OutBack);
  lightEffect->Host().SetActive(true);
  lightEffect->Host().SetLocalScale(0);
  tween::Scale(lightEffect, LightScale, 1.5f).SetEase(Ease::OutBack);
  lightEffect->Play();
}

Routine CardDiscoveredPopupContentView::FinishReveal() {
  // A monster is introduced by its name and the place of discovery, a hero or item by its
  // description. The Present methods fill just the matching texts, so this choice has to agree
  // with them.
  const Ref<Label> line = kind == Kind::Monster ? nameLabel : descriptionLabel;
  line->Host().SetActive(true);
  co_await tween::PunchScale(line, Vec2(0.5f), 0.4f, 1, 1);

  if (kind == Kind::Monster) {
    discoveredLabel->Host().SetActive(true);
  } else {
    // Both cards are handled without testing which kind is running; a card without a name label is
    // skipped.
    for (const CardParts* card : {&heroCard, &itemCard}) {
      if (card->nameLabel) card->nameLabel->Host().SetActive(true);
    }
  }
  co_await Seconds(0.25f);

  attrPresenterCG->SetAlpha(1);
  tween::PunchScale(attrPresenterCG, Vec2(0.1f), 0.2f, 1);
  co_await Seconds(0.25f);

  // Marks the reveal as finished, the point after which a tap is meant to close the popup and no
  // longer to speed it up.
  skipAnimation = true;
  // Ends the speed-up that a tap during the reveal may have started. Time would otherwise keep
  // running fast after the reveal.
  Time::SetScale(1);
  // A hero ends with its special stone and returns here, so the indicator and the bouncing arrow
  // below appear just for items and monsters.
  if (kind == Kind::Hero) {
    specialStoneCG->SetAlpha(1);
    tween::PunchScale(specialStoneCG, Vec2(0.1f), 0.4f, 10);
    co_return;
  }
  indicatorImage->Host().SetActive(true);
  indicatorLabel->Host().SetActive(true);
  arrowDown->SetActive(true);
  tween::PunchPosition(arrowDown, {0, -10}, 2, 1, 0).SetLoops(Endless);
}

}  // namespace game
