/*
 * Builds four numbered sprite names and hands them to the shared sprite animation with the end
 * callback.
 */
#include "board/flip_book.h"

#include "effects/anim/anim_util.h"
#include "engine/core/format.h"

namespace game {

void PlayFlipBook(const engine::Ref<engine::SpriteRenderer>& renderer, std::string_view name,
                  engine::Callback<> ended) {
  constexpr int Frames = 4;
  std::vector<std::string> frames;
  // Counting starts at 1, so "spark" gives "spark-1" to "spark-4".
  for (int frame = 1; frame <= Frames; ++frame) frames.push_back(engine::Format("{0}-{1}", name, frame));
  AnimUtil::PlayGenericSpriteAnimation(frames, renderer, std::move(ended));
}

}  // namespace game
