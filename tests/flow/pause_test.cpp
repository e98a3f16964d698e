/*
 * Pauses and resumes the application and checks what follows from it: a resync through the Preload
 * scene, the reminders left behind, and the analytics session that closes and opens again.
 * Reminders exist only between pause and resume, so they have to be read in that gap. The last
 * test covers the answers to push subscriptions.
 */
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "game_support/game_support.h"
#include "model/player_manager.h"
#include "platform/services/local/local_notifications.h"
#include "services/analytics/events/session_event.h"

namespace game {
namespace {

using namespace testing;
using engine::Application;
using platform::LocalNotifications;

// Tells a resync by the Preload scene being loaded two frames after the return. A scene loaded
// earlier would give the same answer, so a caller expects true only in its last check.
bool ResyncsAfter(int seconds) {
  test::StayAway(seconds);
  test::Step(2);
  return engine::Scenes::IsLoaded(SceneNames::Preload);
}

/// The delay of each reminder that a pause leaves, by type.
std::map<std::string, int> RemindersOfAPause() {
  std::map<std::string, int> delays;
  Application::SetPaused(true);
  // Read before the resume, which clears the list, as the check after it demands. Two reminders of
  // one type would fall together into one entry.
  for (const auto& [id, waiting] : LocalNotifications::Instance().Scheduled()) {
    delays[*waiting.notification.userData.Find("type")] = waiting.seconds;
  }
  Application::SetPaused(false);
  EXPECT_THAT(LocalNotifications::Instance().Scheduled(), IsEmpty());
  return delays;
}

TEST(Pause, ResyncsOnlyAfterMoreThanAMinuteThatThePlayerChose) {
  test::StartGame();
  // Exactly 60 seconds is still too short; the last line shows that 61 is enough.
  EXPECT_FALSE(ResyncsAfter(60));

  // The test never takes this flag back, yet the final absence resyncs, so it no longer holds by
  // then. The spin wheel's flag has to be cleared by hand.
  GameManager::pausedMinimize = true;
  EXPECT_FALSE(ResyncsAfter(600));

  GameManager::Player()->IsInSpinWheel = true;
  EXPECT_FALSE(ResyncsAfter(600));
  GameManager::Player()->IsInSpinWheel = false;

  EXPECT_TRUE(ResyncsAfter(61));
}

TEST(Pause, LeavesTheRemindersThatAreDue) {
  test::StartGame();
  EXPECT_THAT(RemindersOfAPause(), IsEmpty());

  // Until this call a pause leaves no reminders at all, as the check before it shows.
  GameManager::RegisterForLocalNotifications(true);
  // Three missing energies bring no refill reminder; the fourth, taken below, does.
  GameManager::PlayerManager()->SubtractEnergy(3);
  EXPECT_THAT(RemindersOfAPause(), ElementsAre(Pair("72Hours", 259200)));

  GameManager::PlayerManager()->SubtractEnergy(1);
  // The extra half second covers the time that passes before the pause, so the delay, cut to whole
  // seconds, is still 120.
  const engine::DateTime soon = GameManager::CurrentUTCTime().AddSeconds(120.5);
  GameManager::Player()->MissingEnergyStamp.front()->date = soon;
  GameManager::Player()->DailyLogin->NextGiftDate = soon;
  EXPECT_THAT(RemindersOfAPause(), ElementsAre(Key("72Hours"), Pair("DailyGift", 120), Pair("EnergyRefilled", 1920)));
}

TEST(Pause, ClosesTheSessionAndTheNextOneKnowsWhatOpenedIt) {
  test::StartGame();
  const test::AnalyticsCapture analytics;
  Application::SetPaused(true);
  EXPECT_FALSE(GameManager::CurrentSession());
  // The click arrives while the game is still paused, because the session opened by the resume
  // takes its open type from it.
  LocalNotifications::Instance().OnClicked.Raise({.userData = {{"type", "EnergyRefilled"}}});
  Application::SetPaused(false);

  EXPECT_EQ(GameManager::CurrentSession()->OpenType, "EnergyRefilled");
  EXPECT_THAT(analytics.Events(),
              Contains(HasSubstr(
                  R"(SessionEnded {"LevelsCompleted":"0","IAPsMade":0,"MaxTowerLevel":"0","TestInstance":"False")")));
  EXPECT_THAT(analytics.Records(),
              Contains(AllOf(StartsWith("SessionEventStart {"), HasSubstr(R"("OpenType":"EnergyRefilled")"))));
}

TEST(Push, ASubscriptionThatTheServerNeverGotIsNoSuccess) {
  test::StartGame();
  std::vector<bool> answers;
  const engine::Callback<bool> record{GameManager::Get(), [&](bool ok) { answers.push_back(ok); }};
  // Asked once before the online settings are set up and once after, and both must be answered
  // with false.
  GameManager::SubscribeToPush(record);
  GameManager::InitOnlineSettings();
  GameManager::SubscribeToPush(record);
  // Stops the test if an answer is missing, since Each(false) would also hold for an empty list.
  ASSERT_TRUE(test::StepUntil([&] { return answers.size() == 2; }));
  EXPECT_THAT(answers, Each(false));
  EXPECT_FALSE(GameManager::Player()->Analytics->EnabledPush);
}

}  // namespace
}  // namespace game
