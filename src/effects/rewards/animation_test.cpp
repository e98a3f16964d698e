/*
 * Offers RunAnimation as a message, which hands the sprite renderer of the component's own object
 * to AnimUtil::SpreadAndFade.
 */
#include "effects/rewards/animation_test.h"

#include "effects/anim/anim_util.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(AnimationTest);

void AnimationTest::Bind(Fields& fields) { fields.Message("RunAnimation", this, &AnimationTest::RunAnimation); }

void AnimationTest::RunAnimation() const { AnimUtil::SpreadAndFade(Host().Get<SpriteRenderer>()); }

}  // namespace game
