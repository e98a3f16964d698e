/*
 * Turns a part in three phases: an eased first turn, a lasting rotation that its completion
 * starts, and an eased last turn on stop. The `rotation` handle holds the current phase, which is
 * killed before another begins so that two never turn the part together.
 */
#include "meta/map/decorations/animation_rotation.h"

#include "effects/anim/anim_util.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"

namespace game {

using namespace engine;
using namespace engine::tween;

namespace {

constexpr float Turn = -360;

}  // namespace

ENGINE_COMPONENT(AnimationRotation);

void AnimationRotation::Bind(Fields& fields) {
  fields("rotator", rotator);
  fields("duration", duration);
}

void AnimationRotation::AnimationStart(int /*index*/) {
  rotation.Kill();
  rotation = RotateBy(rotator, Turn, duration).SetEase(Ease::InSine).OnComplete(this, [this] {
    rotation = AnimUtil::Rotate(rotator, duration);
  });
}

void AnimationRotation::AnimationStop(int /*index*/) {
  rotation.Kill();
  rotation = RotateBy(rotator, Turn, duration).SetEase(Ease::OutSine);
}

}  // namespace game
