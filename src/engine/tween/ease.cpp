#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

/// A ball dropped on the end value: four parabolas, each a quarter as high as the one before.
float Bounce(float t) {
  const float x = t * 2.75f;
  const auto arc = [x](float middle, float top) { return (x - middle) * (x - middle) + top; };
  if (x < 1) return arc(0, 0);
  if (x < 2) return arc(1.5f, 0.75f);
  if (x < 2.5f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float EaseIn(Ease shape, float t, float overshoot) {
  switch (shape) {
    case Ease::InSine: return 1 - std::cos(t * Pi / 2);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f);
    default: return 1 - Bounce(1 - t);
  }
}

}  // namespace

float Eased(Ease ease, float progress, float overshoot) {
  if (progress <= 0 || progress >= 1 || ease == Ease::Linear) return Clamp01(progress);
  if (ease == Ease::Step) return 0;

  enum Form { In, Out, InOut, Forms };
  const int form = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % Forms;
  const auto shape = static_cast<Ease>(static_cast<int>(ease) - form);
  if (form == In) return EaseIn(shape, progress, overshoot);
  if (form == Out) return 1 - EaseIn(shape, 1 - progress, overshoot);

  // Each half covers half the way, so it needs a stronger swing to overshoot as far.
  const float swing = overshoot * 1.525f;
  return progress < 0.5f ? EaseIn(shape, 2 * progress, swing) / 2 : 1 - EaseIn(shape, 2 - 2 * progress, swing) / 2;
}

}  // namespace engine
