/*
 * Pops a label up on a given parent, holds it, fades it out and destroys itself after 0.2 + 0.2 +
 * 0.95 + 0.2 = 1.55 seconds, so an instance plays once.
 */
#include "effects/rewards/crit_label.h"

#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(CritLabel);

void CritLabel::Bind(Fields& fields) { fields("text", text); }

void CritLabel::PlayAnimationAt(AnyObject parent, Vec2 position) {
  text->SetAlpha(0);
  // Parenting comes first, since the scale and anchored position set next are relative to the
  // parent.
  Host().SetParent(parent, Keep::Local);
  Host().SetLocalScale(0);
  Rect().SetAnchoredPosition(position);
  tween::Sequence(this)
      .Append(tween::Scale(this, 1.5f, 0.2f))
      .Join(tween::Fade(text, 1, 0.2f))
      .Append(tween::Scale(this, 1, 0.2f))
      .AppendInterval(0.95f)
      .Append(tween::Fade(text, 0, 0.2f))
      .AppendCallback([this] { Destroy(this); });
}

}  // namespace game
