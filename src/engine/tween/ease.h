#pragma once

#include "engine/core/enum.h"

namespace engine {

/// After the first two, each shape comes in its three forms; `Eased` relies on that order.
// clang-format off
enum class Ease {
  Linear, Step,
  InSine, OutSine, InOutSine,           InQuad, OutQuad, InOutQuad,     InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,        InQuint, OutQuint, InOutQuint,  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,           InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,  InBounce, OutBounce, InOutBounce
};
// clang-format on
ENGINE_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
            InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
            InOutBounce)

inline constexpr float DefaultOvershoot = 1.70158f;

/// Maps progress from 0 to 1, hitting both ends exactly. Only the back eases use `overshoot`.
float Eased(Ease ease, float progress, float overshoot = DefaultOvershoot);

}  // namespace engine
