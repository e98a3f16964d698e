/*
 * Makes a panel hop twice on the spot while it fades in, grows to full size and wobbles on
 * landing. Animate builds the hops, fade and wobble as one sequence and keeps it in `running`, so
 * that a new call can complete the old one first.
 */
#include "effects/rewards/tween_ui_jump_in.h"

#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "flow/game_manager.h"
#include "flow/sound.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(TweenUIJumpIn);

void TweenUIJumpIn::Bind(Fields& fields) {
  fields("canvasGroup", canvasGroup);
  fields("initialScale", initialScale);
  fields("initialAlpha", initialAlpha);
  fields("jumpHeight", jumpHeight);
  fields("secondJumpHeight", secondJumpHeight);
  fields("jumpTime", jumpTime);
  fields("secondJumpTime", secondJumpTime);
  fields("fadeDelay", fadeDelay);
  fields("fadeTime", fadeTime);
  fields("scaleTime", scaleTime);
  fields("jumpCurve", jumpCurve);
}

void TweenUIJumpIn::Animate() {
  // A panel caught in the air would take that for its place.
  running.Kill(true);
  // Both hops end where the panel already stands, so this must be read while it is at rest.
  const Vec2 end = canvasGroup->Rect().AnchoredPosition();
  canvasGroup->Host().SetLocalScale(initialScale);
  canvasGroup->SetAlpha(initialAlpha);
  if (const auto sound = GameManager::Sound()) sound->Play(Sound::UI_Chest_Drop_Quiet);

  const Tween fade = tween::Sequence(this).AppendInterval(fadeDelay).Append(tween::Fade(canvasGroup, 1, fadeTime));
  // The second interval fills up the first hop, so the shake starts fadeDelay after the landing:
  // with a delay of 0.1, scaleTime 0.3 and jumpTime 0.5, at 0.1 + 0.3 + 0.2 = 0.6 seconds. This
  // needs a scaleTime no longer than jumpTime.
  const Tween wobble = tween::Sequence(this)
                           .AppendInterval(fadeDelay)
                           .Append(tween::Scale(canvasGroup, 1, scaleTime))
                           .AppendInterval(jumpTime - scaleTime)
                           .Append(tween::ShakeScale(canvasGroup, secondJumpTime, Vec2(0.05f), 1, 0));
  running = tween::Sequence(this)
                .Append(Hop(end, jumpHeight, jumpTime))
                .Append(Hop(end, secondJumpHeight, secondJumpTime))
                .Insert(0, fade)
                .Insert(0, wobble);
}

Tween TweenUIJumpIn::Hop(Vec2 end, float height, float seconds) const {
  const Tween hop = tween::JumpAnchored(canvasGroup, end, height, 1, seconds);
  // The curve is optional; without one the hop keeps the easing it was made with.
  return jumpCurve ? hop.SetEase(jumpCurve) : hop;
}

}  // namespace game
