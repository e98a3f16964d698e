/*
 * Shows progress as a fill and as percentages, and switches to the upgrade look when full.
 * SetProgress first restores the plain look, then fills at once or through a tween; both ways end
 * in SetReadyForUpgrade, which sets the flag, the arrow and the sprites. Progress reads the
 * image's fill, which may be emptied when the bar is ready, so readiness must be asked of
 * IsReadyForUpgrade.
 */
#include "ui/widgets/progress_bar.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(ProgressBar);

void ProgressBar::Bind(Fields& fields) {
  fields("backgroundProgressBar", backgroundProgressBar);
  fields.Optional("progressBar", progressBar);
  fields.Optional("percentageLabel", percentageLabel);
  fields.Optional("percentageLabel2", percentageLabel2);
  fields.Optional("upgradeArrow", upgradeArrow);
  fields.Required("spriteEmpty", spriteEmpty);
  fields("spriteUpgrade", spriteUpgrade);
}

void ProgressBar::SetProgress(float progress, bool animated) {
  if (upgradeArrow) SetActive(upgradeArrow, false);
  backgroundProgressBar->SetSprite(spriteEmpty);
  // A bar that is ready may have an emptied fill, so it jumps to the new value instead of growing
  // from zero. Without a progress image, readiness is left as it was.
  if (progressBar) Fill(progress, animated && !upgrade);
  // The labels stop at 100%, so a progress of 1.3 shows as 100%.
  for (const Ref<Label>& label : {percentageLabel, percentageLabel2}) {
    if (label) label->SetText(Format("{0:P0}", Clamp01(progress)));
  }
}

void ProgressBar::Fill(float progress, bool animated) {
  // An older tween would go on writing its own amounts over the new one.
  fillTween.Kill();
  if (!animated) {
    progressBar->SetFillAmount(progress);
    SetReadyForUpgrade(progress >= 1);
    return;
  }
  fillTween = tween::Value(this, Progress(), progress, 0.15f, [this](float amount) {
    // If the bar is made ready from outside during the tween, the fill is left alone from then on.
    if (!upgrade) progressBar->SetFillAmount(amount);
  });
  // The flag is asked as well, since a bar made ready meanwhile may have a fill of 0 and would
  // otherwise lose its readiness here.
  fillTween.OnComplete(this, [this] { SetReadyForUpgrade(upgrade || Progress() >= 1); });
}

void ProgressBar::SetReadyForUpgrade(bool ready) {
  upgrade = ready;
  if (upgradeArrow) {
    SetActive(upgradeArrow, ready);
    ready ? PlayUpgradeAvailableAnimation() : StopAnimation();
  }
  if (!spriteUpgrade) return;
  // The fill is emptied so that it does not cover the upgrade sprite, which goes on the
  // background.
  if (ready && progressBar) progressBar->SetFillAmount(0);
  backgroundProgressBar->SetSprite(ready ? spriteUpgrade : spriteEmpty);
}

void ProgressBar::PlayUpgradeAvailableAnimation() {
  if (AnimationPlaying()) return;
  RectTransform& arrow = upgradeArrow->Rect();
  // Noted once and restored before each new bounce. A stopped bounce can leave the arrow off its
  // place, and taking that as the rest would make it drift.
  if (!initialArrowPose) initialArrowPose = Pose{arrow.AnchoredPosition(), arrow.Host().LocalScale()};
  arrow.SetAnchoredPosition(initialArrowPose->position);
  arrow.Host().SetLocalScale(initialArrowPose->scale);

  using namespace tween;
  const float rest = initialArrowPose->position.y;
  // The bounce grows with the arrow: at a width of 50 the unit is 2, so it moves to 3 below its
  // rest and then 7 above.
  const float unit = arrow.Width() / 25;
  // A loop lasts a second, so all arrows that start on a whole second bounce in step. The loop is kept from the
  // start of its wait, so that a second call meanwhile starts no second loop, and a stop ends the wait as well.
  const auto untilWholeSecond = static_cast<float>(1 + std::floor(Time::Now()) - Time::Now());
  // The appended steps make up the second: 0.1 + 0.25 + 0.3 + 0.35. Joined steps run beside them
  // and must not last longer. A start at 12.3 waits 0.7.
  animSeq =
      Sequence(this)
          .Append(MoveAnchoredY(arrow, rest - 1.5f * unit, 0.1f))
          .Join(Scale(arrow, {1.05f, 0.95f}, 0.1f))
          .Append(MoveAnchoredY(arrow, rest + 3.5f * unit, 0.25f))
          .Join(Sequence(this).Append(Scale(arrow, {0.95f, 1.05f}, 0.05f)).Append(Scale(arrow, {0.85f, 1.15f}, 0.2f)))
          .Append(MoveAnchoredY(arrow, rest, 0.3f))
          .Join(Scale(arrow, 1, 0.15f))
          .AppendInterval(0.35f)
          .SetLoops(Endless)
          .SetDelay(untilWholeSecond);
}

}  // namespace game
