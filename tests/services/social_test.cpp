/*
 * Tests cloud saves, signing in and achievements through the social manager, with a local games
 * service whose settings can make single operations fail. Operations answer through callbacks some
 * frames later, so the tests go through Ask, which collects the answers into a list. The length of
 * that list matters as much as its content, since some failures give no answer.
 */
#include "model/model.h"
#include "platform/services/local/local_games_service.h"
#include "services/social/achievement.h"
#include "services/social/social_manager.h"
#include "services_fixture.h"

namespace game {
namespace {

using model::Acm;
using platform::LocalGamesService;

class SocialTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // The cloud folder lies beside the data folder and not inside it, so a test can move to
    // another data folder and still find the same saves.
    Boot(R"({"games": {"cloudFolder": "../both-devices"}})");
    ASSERT_THAT(Ask(&SocialManager::Authenticate), ElementsAre(true));
  }

  static SocialManager& Social() { return *GameManager::Social(); }
  static LocalGamesService::Settings& Cloud() { return LocalGamesService::Instance().settings; }

  /// Every answer that an operation gives.
  template <class Answer = bool>
  std::vector<Answer> Ask(auto operation, const auto&... arguments) {
    std::vector<Answer> answers;
    // The callback writes to a local list, so it is tied to asker, whose life ends with this call.
    // Ten frames are the time an operation gets; an empty list means that it did not answer within
    // them.
    const engine::Tracked asker;
    (Social().*operation)(arguments..., {asker, [&](Answer answer) { answers.push_back(answer); }});
    test::Step(10);
    return answers;
  }
  auto Write() { return Ask(&SocialManager::WriteSaveGame, "player", player); }
  // Null means that there is no usable save. If no answer came at all, at(0) throws and the test
  // fails.
  auto Read() { return Ask<model::Shared<model::Player>>(&SocialManager::ReadSaveGame, "player").at(0); }
};

TEST_F(SocialTest, ASaveReachesTheCloudAndRestoresInAnotherDataFolder) {
  EXPECT_FALSE(Read());
  // Nothing in this test calls Write: with this set, changes to the player are enough to bring the
  // save to the cloud.
  player->MaySync = true;
  for (const int gold : {1000, 234}) {
    GameManager::PlayerManager()->AddGold(gold);
    test::Wait(1);
  }
  const int gold = player->Gold;

  const platform::Path second = platform::DataFolder().parent_path() / "second";
  // The old manager has to go before the folder changes, so that EnsureExists builds a new one
  // with the second folder's player. The fixture's own pointer keeps the first player for the
  // comparison at the end.
  GameManager::Get()->Host().DestroyImmediately();
  platform::SetDataFolder(second);
  GameManager::EnsureExists();
  // Without this difference the final comparison would pass even if nothing were restored.
  ASSERT_NE(GameManager::Player()->Gold, gold);
  const auto restored = Read();
  ASSERT_TRUE(restored);
  GameManager::Model()->SetPlayer(restored, false);
  EXPECT_EQ(GameManager::Player()->Gold, gold);
  EXPECT_EQ(GameManager::Player()->UUID, player->UUID);
}

TEST_F(SocialTest, ADeletedOrCorruptSaveReadsAsNoneAndIsWrittenAnew) {
  ASSERT_THAT(Write(), ElementsAre(true));
  EXPECT_TRUE(Read());
  EXPECT_THAT(Ask(&SocialManager::DeleteAllSaveGames), ElementsAre(true));
  EXPECT_FALSE(Read());

  const test::LogCapture log;
  // Overwrites the stored save itself, so that the read finds an entry whose content is no player.
  // It must log the failure, answer null and leave the way open for the next write.
  platform::WriteText(LocalGamesService::Instance().DataFile("player"), "not a player");
  EXPECT_FALSE(Read());
  EXPECT_GE(log.Count("Deserialize Player"), 1);
  EXPECT_THAT(Write(), ElementsAre(true));
  EXPECT_TRUE(Read());
}

TEST_F(SocialTest, FailedWritesAnswerAtMostOnce) {
  using Settings = LocalGamesService::Settings;
  // A failed open gives no answer, while missing metadata and a failed commit each give one false.
  // The opens add up to 1 + 2 + 1 = 4, because just the case without metadata tries again.
  const std::pair<bool Settings::*, std::vector<bool>> cases[] = {
      {&Settings::openFails, {}}, {&Settings::openGivesNoMetadata, {false}}, {&Settings::commitFails, {false}}};
  for (const auto& [fault, answers] : cases) {
    Cloud().*fault = true;
    EXPECT_EQ(Write(), answers);
    // Each fault is switched off again so that the next case meets its own fault alone.
    Cloud().*fault = false;
  }
  // The open that gave nothing to write to was tried once more.
  EXPECT_THAT(LocalGamesService::Records(), Contains("open player").Times(4));
  EXPECT_THAT(Ask(&SocialManager::InitSaveGame, "../escape"), ElementsAre(false));
}

// After SignOut a plain Authenticate is refused as well; it takes Connect to sign in again. Until
// then an achievement is not even noted on the player.
TEST_F(SocialTest, ASignOutLastsUntilThePlayerConnects) {
  Social().SignOut();
  Social().UpdateAchievement(Achievement::EXPLORER, 100);
  EXPECT_TRUE(player->Achievements.empty());
  EXPECT_THAT(Write(), ElementsAre(false));
  EXPECT_THAT(Ask(&SocialManager::Authenticate), ElementsAre(false));
  EXPECT_THAT(Ask(&SocialManager::Connect), ElementsAre(true));
}

TEST_F(SocialTest, AnAchievementCompletesAtExactlyAHundredAndSurvivesAFailedUpload) {
  // Returns the player's shared record and not a copy, so a record kept by the test shows later
  // changes to its flags.
  const auto report = [this](double progress) {
    Social().UpdateAchievement(Achievement::MASTER_OF_ALL, progress);
    test::Step(2);
    return player->Achievements.at(Achievement::MASTER_OF_ALL);
  };
  EXPECT_EQ(report(Achievement::MasterOfAllProgress(71))->flags, Acm::Flags::None);
  Cloud().reportFails = true;
  // 72 is the first count that gives the full hundred, and 71 stays short of it. With uploads
  // failing the record stops at Uploading, and the next sign-in sends it again and completes it.
  const auto record = report(Achievement::MasterOfAllProgress(72));
  EXPECT_EQ(record->flags, Acm::Flags::Uploading);

  Cloud().reportFails = false;
  Social().SignOut();
  Ask(&SocialManager::Connect);
  EXPECT_EQ(record->flags, Acm::Flags::Completed);
  // A lower report after completion must not take progress back.
  EXPECT_EQ(report(20)->progress, 100);
}

}  // namespace
}  // namespace game
