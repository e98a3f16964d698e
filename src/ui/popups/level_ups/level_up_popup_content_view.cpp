/*
 * Plays the show that follows an upgrade. PresentHero or PresentItem picks the card and its cost,
 * Begin works out the old stats and the gains from a copy one level lower, and the Animate routine
 * runs the stages in order: the card grows, the cards are spent, the headline appears, the stats
 * rise and the experience counts up. The hero or item must have its new level before the show
 * starts. Whether selectedHero is set decides which kind is shown.
 */
#include "ui/popups/level_ups/level_up_popup_content_view.h"

#include <algorithm>
#include <memory>

#include "engine/anim/particle_system.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "foundation/core/utils.h"
#include "foundation/core/utils_input.h"
#include "foundation/text/string_extensions.h"
#include "heroes/cards/attribute_presenter.h"
#include "heroes/cards/hero_presenter.h"
#include "heroes/cards/item_presenter.h"
#include "model/hero.h"
#include "model/item.h"
#include "model/player.h"
#include "model/team.h"
#include "ui/interface_sound.h"
#include "ui/widgets/progress_bar.h"

namespace game {

using namespace engine;
using namespace StringExtensions;

ENGINE_COMPONENT(LevelUpPopupContentView);

namespace {

// The card's scale at its largest; it sinks back to 1 while the cards are spent and then returns
// to this.
constexpr float GrownScale = 1.4f;
constexpr float GrownY = 56;
// A cap on the counter's ticks, so a high cost counts down in bigger steps instead of taking
// longer.
constexpr int MaxTicks = 13;
constexpr int MaxXPTicks = 10;
constexpr Vec2 HeadlineStart{0, 250};
constexpr float HeadlineY = 300;
constexpr float LightScale = 2.2f;
constexpr int BurstParticles = 50;

/// Seconds that the cards take to run out, by how many ticks they make.
float SpendingSeconds(int loops) {
  // Takes the capped count: 2 ticks last 0.5 seconds, 4 last 0.75, and 5 to 13 a full second. Zero
  // gets 0.5 too, which keeps the shortened wait in Animate above zero.
  if (loops < 3) return 0.5f;
  if (loops < 5) return 0.75f;
  return 1;
}

// Adds a group where the object has none, so callers can set an alpha without checking first.
CanvasGroup& GroupOf(Object& object) {
  const auto group = object.Get<CanvasGroup>();
  return group ? *group : object.Add<CanvasGroup>();
}

}  // namespace

void LevelUpPopupContentView::CardParts::Bind(Fields& fields) {
  fields("icon", icon);
  fields("levelLabel", levelLabel);
  // May be absent; SpendCards tests it before tinting.
  fields.Optional("overlayIcon", overlayIcon);
}

void LevelUpPopupContentView::Bind(Fields& fields) {
  fields("levelUpLabel", levelUpLabel);
  fields("xpLabel", xpLabel);
  fields("xpContainer", xpContainer);
  fields("itemPresenter", itemPresenter);
  fields("heroPresenter", heroPresenter);
  fields("heroCard", heroCard);
  fields("itemCard", itemCard);
  fields("attrPresenter", attrPresenter);
  fields("cardContainer", cardContainer);
  fields.Optional("nextLevelContainer", nextLevelContainer);
  fields.Optional("cardsDetailLabel", cardsDetailLabel);
  fields("levelUpBar", levelUpBar);
  fields("levelUpPS", levelUpPS);
  fields("lightEffect", lightEffect);
  fields.Optional("tapToContinue", tapToContinue);
  fields.Optional("shaderValue", shaderValue);
}

void LevelUpPopupContentView::Awake() { levelUpLabel->SetText(LocalizedString("level_up")); }

std::string LevelUpPopupContentView::ProgressString(int collected, int required) {
  return LocalizedFormat("cards_remaining", collected, required);
}

void LevelUpPopupContentView::PresentHero(model::Shared<model::Hero> hero, int experience, Callback<> dismiss) {
  selectedHero = hero;
  heroPresenter->PresentHero(hero, true, false);
  SetActive(itemPresenter, false);
  // Heroes use the first column of the cost table, and items the column of their quality. The row
  // is the new level less one, so level 5 reads row 4 and the level must be at least 1.
  const int cards = Config::UpgradeCardsRequired.at(hero->Level - 1)[0];
  Begin(heroCard, cards, experience, std::move(dismiss));
}

void LevelUpPopupContentView::PresentItem(model::Shared<model::Item> item, int experience, Callback<> dismiss) {
  selectedItem = item;
  itemPresenter->PresentItem(item);
  SetActive(heroPresenter, false);
  const auto quality = static_cast<std::size_t>(item->Definition()->quality);
  const int cards = Config::UpgradeCardsRequired.at(item->Level - 1).at(quality);
  Begin(itemCard, cards, experience, std::move(dismiss));
}

void LevelUpPopupContentView::Begin(const CardParts& parts, int cards, int experience, Callback<> dismiss) {
  // Taps count only after Animate has grown the card and turns them on; the line that invites them
  // is hidden until the same moment.
  touchEnabled = false;
  if (tapToContinue) tapToContinue->SetActive(false);
  dismissAction = std::move(dismiss);
  // From here on Animate and SpendCards work through this copy, whichever kind of card it came
  // from.
  shown = parts;

  // The stats before and after, with the team's damage bonus on a hero's attack: on the attack of its level as
  // written, since `AttackPowerBase` carries the bonus already.
  Stats before;
  Stats deltas;
  if (selectedHero) {
    // A copy, so that lowering the level leaves the player's own hero as it is.
    model::Hero old = *selectedHero;
    old.Level -= 1;
    const float multiplier = GameManager::Player()->Team->DamageMultiplier();
    const auto oldAttack = static_cast<float>(old.CurrentLevel().attackPower);
    const auto newAttack = static_cast<float>(selectedHero->CurrentLevel().attackPower);
    before = {static_cast<float>(old.HealthBase()), old.CritBase(),
              static_cast<float>(Utils::RoundTo(multiplier * oldAttack, 2)),
              static_cast<float>(old.HealingPowerBase())};
    // With a multiplier of 1.1 and attacks of 20 and 25, the gain is 27.5 - 22 = 5.5 before
    // rounding. ShowStats later drops any fraction.
    const float attackGain = multiplier * newAttack - multiplier * oldAttack;
    deltas = {static_cast<float>(selectedHero->HealthBase() - old.HealthBase()),
              selectedHero->CritBase() - old.CritBase(), static_cast<float>(Utils::RoundTo(attackGain, 1)),
              static_cast<float>(selectedHero->HealingPowerBase() - old.HealingPowerBase())};
  } else {
    // Same method as for a hero, but no team bonus is applied, so the base attack serves directly.
    model::Item old = *selectedItem;
    old.Level -= 1;
    before = {static_cast<float>(old.HealthBase()), old.CritBase(), static_cast<float>(old.AttackPowerBase()),
              static_cast<float>(old.HealingPowerBase())};
    deltas = {static_cast<float>(selectedItem->HealthBase() - old.HealthBase()),
              selectedItem->CritBase() - old.CritBase(),
              static_cast<float>(selectedItem->AttackPowerBase() - old.AttackPowerBase()),
              static_cast<float>(selectedItem->HealingPowerBase() - old.HealingPowerBase())};
  }
  StartRoutine(Animate(cards, experience, before, deltas));
}

void LevelUpPopupContentView::ShowStats(const Stats& values, const Stats& deltas, bool animated,
                                        RoutineHandle* running) {
  // The cast gives both branches one pointer type, which the conditional needs.
  const model::IAttributeContainer* card =
      selectedHero ? static_cast<const model::IAttributeContainer*>(selectedHero.get()) : selectedItem.get();
  // Health, attack and healing are cut to whole numbers; crit keeps its fraction.
  const auto handle = attrPresenter->PresentAttributeDelta(
      card, static_cast<int>(values[0]), values[1], static_cast<int>(values[2]), static_cast<int>(values[3]),
      static_cast<int>(deltas[0]), deltas[1], static_cast<int>(deltas[2]), static_cast<int>(deltas[3]), animated);
  // Lets Animate wait for the count-up; calls that pass no handle just go on.
  if (running) *running = handle;
}

// The stats come by value because the routine runs on after Begin has returned and its locals are
// gone.
Routine LevelUpPopupContentView::Animate(int cards, int experience, Stats before, Stats deltas) {
  const int newLevel = selectedHero ? selectedHero->Level : selectedItem->Level;
  maxCards = cards;
  // The steps up to the first wait restore the look from before the upgrade: a full bar, the old
  // level and picture, and no headline, stats or experience.
  levelUpBar->SetProgress(1);
  levelUpLabel->Host().SetActive(false);
  GroupOf(*xpContainer).SetAlpha(0);
  lightEffect->Host().SetActive(false);
  cardContainer->SetLocalScale(1);
  cardContainer->Rect().SetAnchoredPosition({0, 0});
  if (cardsDetailLabel) cardsDetailLabel->SetText(ProgressString(cards, cards));
  shown.levelLabel->SetText(ToText(newLevel - 1));
  if (selectedHero) shown.icon->SetSprite(selectedHero->GetAvatar(newLevel - 1));
  CanvasGroup& stats = GroupOf(attrPresenter->Host());
  stats.SetAlpha(0);
  ShowStats(before, deltas, false);
  // Must be set before SpendCards, which animates the values of this material.
  cardMaterial = shown.icon->OwnMaterial();

  tween::MoveAnchoredY(cardContainer, GrownY, 0.5f).SetEase(Ease::OutBack);
  // Only the scale is awaited; the move beside it also takes 0.5 seconds, so both end together.
  co_await tween::Scale(cardContainer, GrownScale, 0.5f).SetEase(Ease::OutBack);

  const int loops = std::min(cards, MaxTicks);
  const float duration = SpendingSeconds(loops);
  touchEnabled = true;
  if (tapToContinue) tapToContinue->SetActive(true);
  SpendCards(cards, duration);
  // The last 0.05 seconds are held back so that the particles burst just before the bar is empty.
  co_await Seconds(duration - 0.05f);

  levelUpPS->Play();
  levelUpPS->Emit(BurstParticles);
  co_await Seconds(0.05f);

  PlayInterfaceSound(SoundNames::Action_UpgradeHero);
  lightEffect->Host().SetActive(true);
  lightEffect->Host().SetLocalScale(0);
  tween::Scale(lightEffect, LightScale, 1.5f).SetEase(Ease::OutBack);
  lightEffect->Play();
  levelUpLabel->Host().SetActive(true);
  levelUpLabel->Rect().SetAnchoredPosition(HeadlineStart);
  levelUpLabel->Host().SetLocalScale(0);
  tween::MoveAnchoredY(levelUpLabel, HeadlineY, 1.5f);
  tween::Scale(levelUpLabel, 1, 1);
  shown.levelLabel->SetText(ToText(newLevel));
  if (const auto badge = shown.levelLabel->Host().Parent()) tween::PunchScale(badge, Vec2(0.5f), 0.4f, 1, 1);
  // The new picture arrives while the flash started in SpendCards is near its peak.
  if (selectedHero) shown.icon->SetSprite(selectedHero->GetAvatar());
  co_await Seconds(1);

  // Only health and attack count up; crit and healing stand at their risen values beside their gains at once, as
  // health and attack do when they end, so no number reads as the old one with a gain.
  Stats risen = before;
  risen[1] += deltas[1];
  // With healing at 10 and a gain of 2, 12 stands beside the gain.
  risen[3] += deltas[3];
  ShowStats(risen, deltas, false);
  stats.SetAlpha(1);
  RoutineHandle rising;
  ShowStats(before, deltas, true, &rising);
  co_await rising;

  // The show counts as over from here, so the next tap closes the popup even while the experience
  // is still counting.
  skipAnimation = true;
  // Undoes the faster clock that a tap may have set, which would otherwise stay on after the show.
  Time::SetScale(1);
  GroupOf(*xpContainer).SetAlpha(1);
  XPAnimation(experience);
}

Tween LevelUpPopupContentView::SpendCards(int cards, float duration) {
  // With no cards spent the counter still ticks once, to 0.
  const int loops = std::max(1, std::min(cards, MaxTicks));
  // Whole division leaves a rest, which the last tick takes: 30 cards make 13 ticks of 2, the
  // counter stands at 6 after the twelfth, and the thirteenth puts it at 0.
  const int steps = cards / loops;
  tween::Value(this, 1.f, 0.f, duration, [bar = levelUpBar](float fill) {
    bar->SetProgress(fill);
  }).SetEase(Ease::Linear);
  // Shared because the callback runs after this method has returned and needs the same counters on
  // each loop.
  const auto tick = std::make_shared<int>(0);
  const auto remaining = std::make_shared<int>(cards);
  const Tween ticking = tween::Sequence(this)
                            .AppendCallback([this, tick, remaining, loops, steps, cards] {
                              *remaining = ++*tick >= loops ? 0 : *remaining - steps;
                              if (cardsDetailLabel) cardsDetailLabel->SetText(ProgressString(*remaining, cards));
                              PlayInterfaceSound(SoundNames::Card_Tick);
                            })
                            .AppendInterval(duration / static_cast<float>(loops))
                            .SetLoops(loops)
                            .OnComplete(this, [this, cards] {
                              if (cardsDetailLabel) cardsDetailLabel->SetText(ProgressString(0, cards));
                            });

  // The card shrinks to normal size while the cards are spent, then springs back within 0.3
  // seconds.
  tween::Sequence(this)
      .Append(tween::Scale(cardContainer, 1, duration).SetEase(Ease::InCubic))
      .Append(tween::Scale(cardContainer, GrownScale, 0.3f).SetEase(Ease::OutBack, 20));
  // The reference stays good after this call because the cardMaterial member holds the material.
  Material::Values& shader = *cardMaterial;
  // With a duration of 1 the flash peaks at 0.25 + 0.8 = 1.05 seconds, just after the cards run
  // out, and then fades to neutral in 0.6.
  tween::Sequence(this)
      .AppendInterval(duration * 0.25f)
      .Append(tween::Member(shader, shader.hsbc, shaderValue, duration * 0.8f).SetEase(Ease::InCubic))
      .AppendInterval(0.025f)
      .Append(tween::Member(shader, shader.hsbc, NeutralHsbc, 0.6f));
  if (selectedHero && shown.overlayIcon) {
    // The overlay fades out in step with the flash but returns 0.05 seconds later, as its pause is
    // longer.
    tween::Sequence(this)
        .AppendInterval(duration * 0.25f)
        .Append(tween::Tint(shown.overlayIcon, Color(1, 1, 1, 0), duration * 0.8f).SetEase(Ease::InCubic))
        .AppendInterval(0.075f)
        .Append(tween::Tint(shown.overlayIcon, Color::White(), 0.6f));
  }
  return ticking;
}

Tween LevelUpPopupContentView::XPAnimation(int xp) {
  const int loops = std::min(xp, MaxXPTicks);
  // Avoids a division by zero when there is no experience; one pass still runs then and shows +0.
  // With 25 the steps are 2, so the label goes from +2 to +18 and the tenth tick shows the full
  // +25.
  const int steps = loops > 0 ? xp / loops : 0;
  const auto count = std::make_shared<int>(0);
  // Each pass takes 0.12 seconds and ends with the container slightly squeezed, so the scale is
  // set back to 1 on completion.
  return tween::Sequence(this)
      .AppendCallback([this, count, loops, steps, xp] {
        ++*count;
        xpLabel->SetText(Format("+{0}", *count >= loops ? xp : *count * steps));
        PlayInterfaceSound(SoundNames::XP_Tick);
      })
      .Append(tween::Scale(xpContainer, Vec2(1.03f, 0.98f), 0.06f))
      .Append(tween::Scale(xpContainer, Vec2(0.98f, 1.03f), 0.06f))
      .SetLoops(std::max(loops, 1))
      .OnComplete(this, [this] { xpContainer->SetLocalScale(1); });
}

}  // namespace game
