#include "heroes/tutorials/story_frame.h"

namespace game {

// SEAM
ENGINE_COMPONENT(StoryFrame);

}  // namespace game
