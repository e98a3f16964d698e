/*
 * Follows a level from start to stop, with and without the transition between menu and level.
 * StartLevel and StopLevel take effect partly at once and partly over later frames, so the tests
 * check right after the call and again after stepping the clock. LevelState is empty while no
 * level runs, and references to old objects turn false once these are destroyed.
 */
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/event_system.h"
#include "flow/game_root.h"
#include "game_support/game_support.h"
#include "model/island.h"

namespace game {
namespace {

using engine::Scenes;

bool MenuShows() { return static_cast<bool>(Scenes::Find("MainBackground")); }

TEST(LevelFlow, ARetryWithinOneCallLeavesExactlyOneLevel) {
  test::StartLevel(1);
  const auto oldRoot = GameManager::LevelState()->root;
  GameManager::StopLevel(false, false);
  EXPECT_TRUE(MenuShows());
  // No frame passes between stop and start, so the old level may still be on its way out when the
  // new one begins.
  GameManager::StartLevel(1, false);
  EXPECT_FALSE(MenuShows());

  test::Wait(1);
  EXPECT_FALSE(oldRoot);
  EXPECT_THAT(Scenes::FindAll<GameRoot>(), testing::ElementsAre(GameManager::LevelState()->root));
}

TEST(LevelFlow, TakesNoTapsDuringTheOpeningTransition) {
  test::StartGame();
  GameManager::StartLevel(1, true);
  // With the transition the level does not exist yet when the call returns. The event system is
  // missing for the same stretch, which is what keeps taps out.
  EXPECT_FALSE(GameManager::LevelState());
  EXPECT_FALSE(engine::EventSystem::Current());
  test::Wait(0.5f);
  EXPECT_EQ(GameManager::LevelState()->levelID, 1);
  EXPECT_TRUE(engine::EventSystem::Current());
}

TEST(LevelFlow, ASecondStopDuringTheTransitionChangesNothing) {
  test::StartLevel(1);
  const test::AnalyticsCapture analytics;
  GameManager::StopLevel(false, true);
  test::Step(3);
  // This stop falls into the running transition and the next one after its end. Neither may send
  // the report of the first again, hence the count of one below.
  GameManager::StopLevel(false, true);
  test::Wait(1);
  GameManager::StopLevel(false, false);
  EXPECT_FALSE(GameManager::LevelState());
  EXPECT_THAT(
      analytics.Records(),
      testing::Contains(testing::StartsWith(R"(LogQuestStatusEvent {"World":1,"Q1":0,"Q2":0,"Q3":0,)")).Times(1));
}

TEST(LevelFlow, AStopReportsTheIslandsQuests) {
  test::StartLevel(1);
  const test::AnalyticsCapture analytics;
  GameManager::LevelState()->island->ForceCompleteAll();
  GameManager::StopLevel(true, false);
  test::Step();
  std::vector<std::string> quests;
  for (const std::string& event : analytics.Records()) {
    if (!event.starts_with("LogQuestCompleteEvent {")) continue;
    // A record is the event's name followed by its fields as JSON, so parsing starts at the first
    // brace.
    const engine::Json fields = engine::Json::Parse(event.substr(event.find('{')));
    quests.push_back(fields["World_ID"].ToString() + "/" + fields["Quest_Index"].ToString());
  }
  EXPECT_THAT(quests, testing::ElementsAre("1/1", "1/2", "1/3"));
  EXPECT_THAT(analytics.Records(), testing::Contains(testing::HasSubstr(R"("World":1,"Q1":0,"Q2":0,"Q3":1,)")));
}

TEST(LevelFlow, CentresTheLevelOnTheSafeArea) {
  // Set before the level starts, so that the level is placed by this area.
  engine::Screen::SetSafeArea({{0, 0}, {540, 864}});
  test::StartLevel(1);
  EXPECT_NEAR(GameManager::LevelState()->root->Host().Position().y, -1.1f, 0.001f);
}

}  // namespace
}  // namespace game
