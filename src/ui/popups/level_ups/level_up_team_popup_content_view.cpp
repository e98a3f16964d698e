/*
 * Shows the team's level in two ways. PresentLevelUp stores the dismiss callback and starts
 * AnimateLevelUp, a coroutine that first puts every part into its state before the rise, then
 * charges the icon, swaps the number and reveals headline, rewards and bonus in turn. Present
 * writes the team's current values at once and starts no such routine. Both steer taps through the
 * inherited touchEnabled and skipAnimation: the first says whether a tap counts, the second that
 * no animation is left to hurry.
 */
#include "ui/popups/level_ups/level_up_team_popup_content_view.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/particle_system.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "foundation/core/utils.h"
#include "foundation/core/utils_input.h"
#include "foundation/text/local_text.h"
#include "foundation/text/string_extensions.h"
#include "model/team.h"
#include "ui/interface_sound.h"

namespace game {

using namespace engine;
using namespace StringExtensions;

ENGINE_COMPONENT(LevelUpTeamPopupContentView);

namespace {

// Seconds during which the icon shrinks and shakes before it springs back.
constexpr float Charge = 1.5f;
// The headline climbs 50 units, from here to HeadlineY, while it grows.
constexpr Vec2 HeadlineStart{0, 250};
constexpr float HeadlineY = 300;
constexpr float LightScale = 2.2f;
/// Before the team popup takes taps.
constexpr float TouchDelay = 0.5f;

std::string BonusText(float multiplier) { return Format("+ {0}%", LevelUpTeamPopupContentView::Percent(multiplier)); }

}  // namespace

void LevelUpTeamPopupContentView::Bind(Fields& fields) {
  fields("levelUpLabel", levelUpLabel);
  fields("levelIcon", levelIcon);
  fields("levelLabel", levelLabel);
  fields("rewardCG", rewardCG);
  fields("energyRewardLabel", energyRewardLabel);
  fields("gemRewardLabel", gemRewardLabel);
  fields("damageMultiplierCG", damageMultiplierCG);
  fields("damageMultiplierLabel", damageMultiplierLabel);
  fields("damageDescriptionLabel", damageDescriptionLabel);
  fields("lightEffect", lightEffect);
  fields("sparkleEffect", sparkleEffect);
  // The only optional field, which is why each use of it is checked first.
  fields.Optional("tapToContinue", tapToContinue);
  fields("sparkleBurst", sparkleBurst);
}

std::string LevelUpTeamPopupContentView::ProgressString(int collected, int required) {
  return LocalizedFormat("cards_remaining", collected, required);
}

// Rounds rather than truncates, because a float often falls just short: 1.15f gives about
// 14.999998, which a bare cast would turn into 14 instead of 15.
int LevelUpTeamPopupContentView::Percent(float multiplier) {
  return static_cast<int>(std::nearbyint((multiplier - 1) * 100));
}

void LevelUpTeamPopupContentView::PresentLevelUp(model::Shared<model::Team> /*team*/, int energy, int gems, int level,
                                                 Callback<> dismiss) {
  // Taps stay off until the icon has popped in; AnimateLevelUp turns them on.
  touchEnabled = false;
  if (tapToContinue) tapToContinue->SetActive(false);
  dismissAction = std::move(dismiss);
  StartRoutine(AnimateLevelUp(level, energy, gems));
}

Routine LevelUpTeamPopupContentView::AnimateLevelUp(int level, int energy, int gems) {
  // Read from the level risen to, not the team's: a grant that brought two levels shows each rise in turn.
  const float oldMultiplier = std::max(model::Team::GetDamageMultiplier(level - 1), 1.f);
  // The old multiplier is held to at least 1, so the bonus before the rise never reads lower than
  // "+ 0%"; the new one is taken as it is.
  const float newMultiplier = model::Team::GetDamageMultiplier(level);
  Label& headline = *levelUpLabel->Host().Get<Label>();
  levelIcon->SetLocalScale(0.5f);
  headline.SetEnabled(false);
  damageMultiplierCG->Host().SetLocalScale(0);
  levelLabel->SetText(ToText(level - 1));
  damageMultiplierLabel->SetText(BonusText(oldMultiplier));
  // Carries the new percentage from the start, unlike the label beside it, which shows the old one
  // until the end.
  damageDescriptionLabel->SetText(LocalizedFormat("damage_multiplier_d", Percent(newMultiplier)));
  rewardCG->Host().SetLocalScale(0);
  energyRewardLabel->SetText("+" + ToText(energy));
  gemRewardLabel->SetText("+" + ToText(gems));
  co_await tween::Scale(levelIcon, 1, 0.5f).SetEase(Ease::OutBack);

  touchEnabled = true;
  if (tapToContinue) tapToContinue->SetActive(true);
  // Not awaited: the icon's 1.5 s shrink and 0.3 s spring back run beside the shake and the waits
  // below.
  tween::Sequence(this)
      .Append(tween::Scale(levelIcon, 0.8f, Charge).SetEase(Ease::InCubic))
      .Append(tween::Scale(levelIcon, 1, 0.3f).SetEase(Ease::OutBack, 20));
  // A shake that dies down, played from its end, so that it grows.
  const Tween shake = tween::ShakePosition(levelIcon, Charge, Vec2(5), 20, 90);
  shake.GoTo(Charge);
  shake.PlayBackwards();
  // Wakes at 1.45 s, just before the shrink ends, so the sparkles and the new number are there
  // when the icon springs back at 1.5 s.
  co_await Seconds(Charge - 0.05f);

  sparkleEffect->Play();
  sparkleBurst->Play();
  levelLabel->SetText(ToText(level));
  PlayInterfaceSound(SoundNames::Card_Obtained);
  co_await Seconds(0.05f);

  lightEffect->Host().SetActive(true);
  lightEffect->Host().SetLocalScale(0);
  tween::Scale(lightEffect, LightScale, 1.5f).SetEase(Ease::OutBack);
  lightEffect->Play();
  headline.SetEnabled(true);
  headline.Rect().SetAnchoredPosition(HeadlineStart);
  headline.Host().SetLocalScale(0);
  tween::MoveAnchoredY(headline.Host(), HeadlineY, 0.75f);
  tween::Scale(headline.Host(), 1, 0.5f);
  // Covers the longer of the two headline tweens, so the rewards come only once it has arrived.
  co_await Seconds(0.75f);

  tween::Scale(rewardCG, 1, 0.4f).SetEase(Ease::OutCubic);
  co_await Seconds(0.5f);
  tween::Scale(damageMultiplierCG, 1, 0.4f).SetEase(Ease::OutCubic);
  co_await Seconds(0.5f);

  // Changed only after its group has grown to full size, so that the player sees the old bonus
  // turn into the new one.
  damageMultiplierLabel->SetText(BonusText(newMultiplier));
  tween::PunchPosition(damageMultiplierLabel, {0, 10}, 0.3f, 3, 1);
  skipAnimation = true;
  // Takes back the speed-up that a tap during the rise may have left on the global clock.
  Time::SetScale(1);
}

void LevelUpTeamPopupContentView::Present(model::Shared<model::Team> team, Callback<> dismiss) {
  dismissAction = std::move(dismiss);
  levelUpLabel->SetKey("team_level");
  levelLabel->SetText(ToText(team->Level));
  // No rewards belong to a level that merely stands, so their group is made invisible.
  rewardCG->SetAlpha(0);
  damageMultiplierCG->SetAlpha(1);
  damageMultiplierLabel->SetText(BonusText(team->DamageMultiplier()));
  damageDescriptionLabel->SetText(LocalizedFormat("damage_multiplier_d", Percent(team->DamageMultiplier())));
  // Nothing is playing that a tap could speed up, so the first one that counts may close the
  // popup.
  skipAnimation = true;
  if (tapToContinue) tapToContinue->SetActive(false);
  Utils::DispatchAfter0(
      *this,
      [this] {
        touchEnabled = true;
        if (tapToContinue) tapToContinue->SetActive(true);
      },
      TouchDelay);
}

}  // namespace game
