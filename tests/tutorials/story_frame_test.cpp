/*
 * Plays the four-panel story in a started game and checks its timing: how a picture fades and
 * grows, when a tap is taken and how the story ends. The fixture starts the game before it fetches
 * the story, and sets the done listener before the first panel starts. The listener leaves a count
 * and a flag for the tests, which move the story along by waiting and tapping.
 */
#include "heroes/tutorials/story_frame.h"

#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "foundation/content/content_manager.h"
#include "game_support/game_support.h"
#include "meta/main_menu.h"

namespace game {
namespace {

using engine::Ref;

/// The authored story: four panels of 5 s, which take taps after 1 s.
class StoryFrames : public testing::Test {
 protected:
  static constexpr float Panel = 5;

  void SetUp() override {
    test::StartGame();
    story = ContentManager::GetItem<StoryFrame>("StoryFrames");
    story->SetDoneListener({engine::Owner::Program(), [this] {
                              ++ended;
                              // Read inside the listener, since the story is gone by the time a
                              // test could ask it.
                              doomedWhenDone = story->Host().IsBeingDestroyed();
                            }});
    story->StartAtFrame(0);
  }

  float PictureAlpha() const { return story->Host().Find("Picture")->Get<engine::Image>()->Alpha(); }
  static bool MenuShows() { return GameManager::MainMenu()->Host().IsActiveInHierarchy(); }
  static void Tap() { driver::TapAt({270, 800}); }

  Ref<StoryFrame> story;
  int ended = 0;
  bool doomedWhenDone = false;
};

TEST_F(StoryFrames, EachPanelFadesInGrowsAndFadesOutOnItsOwn) {
  EXPECT_FALSE(MenuShows());
  test::Wait(0.1f);
  EXPECT_GT(PictureAlpha(), 0.3f);
  EXPECT_LT(PictureAlpha(), 1);
  test::Wait(2);
  EXPECT_EQ(PictureAlpha(), 1);
  EXPECT_GT(story->Host().Find("Picture")->LocalScale().x, 1.01f);
  // Brings the total to 5.05 s (0.1 + 2 + 2.95), so panel 1 has just begun: its picture is still
  // faint and its scale is back at 1.
  test::Wait(Panel - 2.1f + 0.05f);
  EXPECT_EQ(story->CurrentFrame(), 1);
  EXPECT_LT(PictureAlpha(), 0.5f);
  EXPECT_FLOAT_EQ(story->Host().Find("Picture")->LocalScale().x, 1);
}

TEST_F(StoryFrames, ATapCountsOnlyOnceThePanelHasShownAWhile) {
  test::Wait(0.5f);
  Tap();
  EXPECT_EQ(story->CurrentFrame(), 0);
  // 1.1 s in all, past the 1 s limit. The third tap follows at once, when panel 1 has shown for no
  // time, so it must not count.
  test::Wait(0.6f);
  Tap();
  EXPECT_EQ(story->CurrentFrame(), 1);
  Tap();
  EXPECT_EQ(story->CurrentFrame(), 1);
}

TEST_F(StoryFrames, TheLastPanelEndsTheStoryOnceAndBringsTheMenuBack) {
  for (int panel = 0; panel < 3; ++panel) {
    test::Wait(1.1f);
    Tap();
  }
  ASSERT_EQ(story->CurrentFrame(), 3);
  test::Wait(1.1f);
  Tap();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(doomedWhenDone) << "the done action runs before the story goes";
  EXPECT_TRUE(MenuShows());
  // A whole panel's time more, in which a timer still running would end the story a second time.
  test::Wait(Panel);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(story);
}

TEST_F(StoryFrames, UntouchedItEndsAfterEveryPanelHasShown) {
  // 19.9 s of the 20 s that four panels take; the next 0.2 s crosses the end.
  test::Wait(4 * Panel - 0.1f);
  EXPECT_EQ(ended, 0);
  test::Wait(0.2f);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(MenuShows());
}

}  // namespace
}  // namespace game
