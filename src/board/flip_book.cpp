#include "board/flip_book.h"

#include "effects/anim_util.h"
#include "engine/core/format.h"

namespace game {

engine::Tween PlayFlipBook(const engine::Ref<engine::SpriteRenderer>& renderer, std::string_view name,
                           engine::Sprite last) {
  constexpr int Frames = 4;
  std::vector<std::string> frames;
  for (int frame = 1; frame <= Frames; ++frame) frames.push_back(engine::Format("{0}-{1}", name, frame));
  return AnimUtil::PlayGenericSpriteAnimation(renderer, frames, last);
}

}  // namespace game
