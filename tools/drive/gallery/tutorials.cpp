#include "drive/gallery.h"
#include "drive/ready_game.h"
#include "driver/driver.h"
#include "engine/scene/template.h"
#include "flow/game_manager.h"
#include "foundation/content/content_manager.h"
#include "heroes/tutorials/story_frame.h"
#include "heroes/tutorials/tutorial_overlay.h"
#include "meta/main_menu.h"

namespace {

using game::ContentManager;
using game::GameManager;
using game::StoryFrame;
using game::TutorialOverlay;

/// A panel of the intro story, with its caption written out.
drive::Pose StoryPanel(int panel) {
  return [panel] {
    drive::StartGame();
    ContentManager::GetItem<StoryFrame>("StoryFrames")->StartAtFrame(panel);
    driver::Wait(4.5f);
  };
}

/// A bare tour over the menu, at one step of its own.
drive::Pose Tour(bool speaks) {
  return [speaks] {
    drive::StartGame();
    const auto tour = engine::Templates::Get("_TutorialOverlay").Instantiate().Get<TutorialOverlay>();
    tour->AddStepHighlight(GameManager::MainMenu()->Host());
    tour->AddStepCharacter("tutorial-knight", "tutorial_village1", TutorialOverlay::Side::Left);
    tour->StartTutorial(speaks ? 1 : 0);
    driver::Wait(2);
  };
}

const drive::Pictures pictures{
    {"story-1", StoryPanel(0)},
    {"story-4", StoryPanel(3)},
    {"tour-spot", Tour(false)},
    {"tour-character", Tour(true)},
};

}  // namespace
