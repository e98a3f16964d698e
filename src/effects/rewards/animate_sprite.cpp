/*
 * Shows the sprite at the whole part of Frame in each late update.
 */
#include "effects/rewards/animate_sprite.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(AnimateSprite);

void AnimateSprite::Bind(Fields& fields) {
  fields("Frame", Frame);
  fields("Frames", Frames);
}

void AnimateSprite::LateUpdate() {
  const int index = FloorToInt(Frame);
  if (index >= 0 && index < std::ssize(Frames)) {
    Host().Get<SpriteRenderer>()->SetSprite(Frames[index]);
  } else {
    // Past the end, Frame is held at the count, itself out of range, so the sprite set last stays:
    // with 4 sprites, 9.5 becomes 4.
    Frame = index < 0 ? 0 : static_cast<float>(Frames.size());
  }
}

}  // namespace game
