#include "drive/gallery.h"
#include "drive/ready_game.h"
#include "driver/driver.h"
#include "foundation/content/content_manager.h"
#include "heroes/tutorials/story_frame.h"

namespace {

using game::ContentManager;
using game::StoryFrame;

/// A panel of the intro story, with its caption written out.
drive::Pose StoryPanel(int panel) {
  return [panel] {
    drive::StartGame();
    ContentManager::GetItem<StoryFrame>("StoryFrames")->StartAtFrame(panel);
    driver::Wait(4.5f);
  };
}

const drive::Pictures pictures{
    {"story-1", StoryPanel(0)},
    {"story-4", StoryPanel(3)},
};

}  // namespace
