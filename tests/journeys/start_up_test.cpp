/*
 * These journeys start the game at its Preload scene and check the state that it reaches once that
 * scene has gone: the player's record, the cloud's record, the settings and the scenes in play.
 * The cloud is a file of LocalGamesService, which a test fills with SaveFromAnotherDevice before
 * the game compares the two records. The settings come from an address in local-settings.json,
 * which has to be written before the start. A start returns while loading still runs, so a test
 * first answers its popups, then calls UntilLoaded, and only then reads the outcome.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "backend/services/online_settings.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "foundation/config/general_settings.h"
#include "foundation/core/utils_input.h"
#include "game_support/game_support.h"
#include "loopback.h"
#include "model/model.h"
#include "model/player_manager.h"
#include "model/spin_wheel.h"
#include "platform/folders.h"
#include "platform/services/local/local_ad_mediation.h"
#include "platform/services/local/local_games_service.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using namespace testing;
using driver::Tap;
using engine::Scenes;
using platform::LocalGamesService;

// Marks the cloud's record: a player found with this much gold plays the game that
// SaveFromAnotherDevice planted.
constexpr int CloudGold = 7777;

// Call it after a start, a reopening or a return. The first three steps let a reload begin, since
// the wait ends as soon as Preload is not loaded, which also holds before the reload. A failed
// ASSERT leaves only this helper, and the calling test runs on.
void UntilLoaded() {
  test::Step(3);
  ASSERT_TRUE(test::StepUntil([] { return !Scenes::IsLoaded(SceneNames::Preload); }));
  test::Step(2);
}

// Returns with Preload still at work, so that a test can answer popups or measure time during
// loading. The preparation receives the player, which is where the cloud tests plant a rival save.
void StartThroughLoading(const drive::Preparation& prepare = {}) { test::StartGame(prepare, SceneNames::Preload); }

// The number goes to the dropdown as its value, with no conversion to a calendar year.
void EnterAge(int years) {
  Tap("Month");
  Tap("Feb");
  driver::Until("Year").Get<engine::Dropdown>()->SetValue(years);
  Tap("OkButton");
}

/// Leaves in the cloud what another device saved at that time: this player, but richer.
void SaveFromAnotherDevice(const model::Player& player, engine::DateTime when) {
  // The round trip through bytes makes a separate player, so the richer gold and the other time
  // never touch the one passed in, which may be the live one.
  const auto copy = model::Model::PlayerFromBytes(*model::Model::BytesFromPlayer(player));
  copy->Gold = CloudGold;
  copy->LastUpdated = when;
  const platform::Path file = LocalGamesService::Instance().DataFile("player");
  // The folder comes first, because a test may plant the save before the service has stored
  // anything.
  platform::CreateFolder(file.parent_path());
  platform::WriteBytes(file, *model::Model::BytesFromPlayer(*copy));
}

// Negative hours give the past: -1 is 3600 seconds before the game's present time, which makes a
// cloud save older than the device's record.
engine::DateTime InHours(int hours) { return GameManager::CurrentUTCTime().AddSeconds(3600 * hours); }

/// Takes connections on the loopback interface, and never says a word.
class SilentServer {
 public:
  // The system picks a free port at bind, and getsockname writes it back into the address, where
  // Url reads it. Nothing calls accept: the kernel completes up to the backlog's connections by
  // itself, so a client connects, sends its request and then waits for an answer.
  SilentServer() {
    socklen_t size = sizeof address;
    auto* const name = reinterpret_cast<sockaddr*>(&address);
    EXPECT_TRUE(bind(listener, name, size) == 0 && listen(listener, 4) == 0 && getsockname(listener, name, &size) == 0);
  }
  ~SilentServer() { close(listener); }

  // The port is stored in network byte order, so it has to be turned round before it is printed.
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/"; }

 private:
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  // With no port named it is zero, which asks bind for a free one. The tests can then run beside
  // other programs that listen.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

// Call it before the start. The address is pasted into the JSON unescaped, so it must hold no
// quote or backslash.
void UseSettingsFrom(const std::string& url) {
  platform::WriteText(platform::DataFolder() / "local-settings.json",
                      R"({"deployment": {"settings": ")" + url + R"("}})");
}

/// A settings document that shortens the wait between two spins of the wheel.
constexpr char QuickWheel[] = R"({"result":{"cfg":{"SpinWheelTimer":1234}}})";

// Uses a wheel of its own instead of the player's, so the wait depends on the settings in force
// and not on a saved game. The clock may tick between the two calls, hence the tolerance of one
// second in the tests.
std::int64_t SpinWheelWait() {
  model::SpinWheel wheel;
  wheel.StartUnlocking();
  return wheel.SecondsTillOpening();
}

TEST(StartUp, ANewPlayerGivesAgeAndConsentsAndReachesTheGame) {
  Boot();
  EnterAge(30);
  Tap("ConsentPopupButton");
  UntilLoaded();

  const auto player = GameManager::Player();
  EXPECT_THAT(GameManager::LoadedScenes(), ElementsAre("Game"));
  EXPECT_TRUE(player->GdprConsentAdsGiven());
  EXPECT_TRUE(player->WasSignedIn);
  EXPECT_EQ(player->Starts, 1);
  // The menu's banner comes once the advertising knows of the consent.
  const std::vector<std::string> ads = platform::LocalAdMediation::Records();
  const auto banner = std::ranges::find(ads, "load banner Standard at Bottom");
  // Without a banner the search gives end(), and a consent found anywhere would then pass the
  // order check below.
  ASSERT_NE(banner, ads.end());
  // A missing consent fails here too, since its search would give end(), which lies behind the
  // banner.
  EXPECT_LT(std::ranges::find(ads, "consent True"), banner);
}

TEST(StartUp, AChildIsAskedForNoConsentAndIsNotSignedIn) {
  Boot();
  EnterAge(8);
  // No consent button is tapped, so a consent popup that held up the loading would make this wait
  // fail.
  UntilLoaded();
  EXPECT_EQ(GameManager::Player()->GdprConsentAds, model::Player::GdprConsentStatus::NotAsked);
  EXPECT_FALSE(LocalGamesService::Instance().IsAuthenticated());
  EXPECT_TRUE(GameManager::Player()->MaySync);
}

TEST(StartUp, GoesOnAfterTenSecondsOfASignInThatNeverAnswers) {
  LocalGamesService::Instance().settings.signInHangs = true;
  const test::LogCapture log;
  StartThroughLoading();
  // Nine seconds in, the sign-in is still being waited for and the record may not sync.
  // UntilLoaded then runs past the limit.
  test::Wait(9);
  EXPECT_FALSE(GameManager::Player()->MaySync);
  UntilLoaded();
  EXPECT_EQ(log.Count("Social TimeOut"), 1);
  EXPECT_FALSE(GameManager::Player()->WasSignedIn);
}

TEST(StartUp, GoesOnWithTheBuiltInSettingsWhenTheDownloadNeverAnswers) {
  // Lives to the end of the test, so the download keeps an open connection and meets silence
  // instead of a refusal.
  const SilentServer server;
  platform::WriteText(platform::DataFolder() / "local-settings.json",
                      R"({"deployment": {"settings": ")" + server.Url() + R"("}})");
  StartThroughLoading();
  // The two waits bracket the time limit: no game after 9 seconds, but a game after 11.
  test::Wait(9);
  EXPECT_FALSE(Scenes::IsLoaded(SceneNames::Game));
  test::Wait(2);
  EXPECT_TRUE(Scenes::IsLoaded(SceneNames::Game));
  EXPECT_FALSE(GameManager::SettingsValid());
}

TEST(StartUp, PlaysByTheSettingsThatItDownloads) {
  test::Loopback server(test::Loopback::Scheme::Https);
  server.Trust();
  // The answer is prepared before the start, so that it is ready when the request arrives.
  server.Answer(200, QuickWheel);
  UseSettingsFrom(server.Address().ToString());
  StartThroughLoading();
  // The answer comes in real time, while the loading screen's clock stands still.
  test::Await([] { return GameManager::SettingsValid(); });
  UntilLoaded();
  EXPECT_EQ(server.Take().at(0).path, "/api/v2/settings");
  EXPECT_TRUE(GameManager::SettingsValid());
  EXPECT_NEAR(SpinWheelWait(), 1234, 1);
}

TEST(StartUp, PlaysByTheBuiltInSettingsWhenTheDownloadIsMalformed) {
  test::Loopback server(test::Loopback::Scheme::Https);
  server.Trust();
  // The status is a success and the body breaks off inside the number, so the failure can only
  // come from reading the JSON.
  server.Answer(200, R"({"result":{"cfg":{"SpinWheelTimer":12)");
  UseSettingsFrom(server.Address().ToString());
  const test::LogCapture log;
  StartThroughLoading();
  // SettingsValid stays false in this case and cannot tell when the download has ended, so the log
  // line marks the end instead.
  test::Await([&] { return log.Count("OnlineSettings => Download FAILED") == 1; });
  UntilLoaded();
  EXPECT_EQ(log.Count("JsonError"), 1);
  EXPECT_FALSE(GameManager::SettingsValid());
  EXPECT_NEAR(SpinWheelWait(), settings::Config().SpinWheelTimer, 1);
}

TEST(StartUp, PlaysByTheLastDownloadWhenTheServerIsGone) {
  {
    // The block ends this server before the game starts, while the settings file still names its
    // address. The game's own download then finds nobody, and the stored one has to serve.
    test::Loopback server(test::Loopback::Scheme::Https);
    server.Trust();
    server.Answer(200, QuickWheel);
    UseSettingsFrom(server.Address().ToString());
    // What an earlier run of the game downloaded and stored.
    test::InitBackend();
    zarvo::common::backend::OnlineSettings<settings::GeneralSettings> earlierRun(server.Address());
    test::Await(earlierRun.Download());
    ASSERT_TRUE(earlierRun.DataValid());
  }
  StartThroughLoading();
  UntilLoaded();
  EXPECT_TRUE(GameManager::SettingsValid());
  EXPECT_NEAR(SpinWheelWait(), 1234, 1);
}

TEST(CloudSave, AFreshInstallIsAskedEvenAboutAnOlderSaveAndMayKeepItsOwnGame) {
  StartThroughLoading([](model::Player& player) { SaveFromAnotherDevice(player, InHours(-1)); });
  Tap("NoButton");
  // Both popups have a NoButton, so this wait makes sure that the second No answers the second
  // question.
  driver::Until("Start over?");
  Tap("NoButton");
  UntilLoaded();
  EXPECT_EQ(GameManager::Player()->Gold, Config::StartGold);
  EXPECT_FALSE(GameManager::Player()->WasSignedIn);
  EXPECT_THAT(LocalGamesService::Records(), Not(Contains(HasSubstr("delete"))));
}

/// The gold of the game that the cloud holds, or -1 when it holds none.
int CloudsGold() {
  // Reads the file itself and not the game's state, so it tells what was really uploaded.
  const auto record =
      model::Model::PlayerFromBytes(platform::ReadBytes(LocalGamesService::Instance().DataFile("player")), "cloud");
  return record ? record->Gold : -1;
}

/// What the settings' row of the cloud save offers: "Connect" or "Disconnect".
std::string CloudRowInTheSettings() {
  Tap("TopBar/Settings");
  // The text is copied before the popup closes and takes the label with it.
  std::string offer = driver::Until("CloudButton/Text").Get<engine::Label>()->Text();
  Tap("CloseButton");
  return offer;
}

TEST(CloudSave, KeepingTheDevicesGameLeavesTheCloudsUntilThePlayerConnectsAndChooses) {
  StartThroughLoading([](model::Player& player) { SaveFromAnotherDevice(player, InHours(1)); });
  Tap("NoButton");
  driver::Until("Start over?");
  Tap("NoButton");
  UntilLoaded();
  EXPECT_EQ(CloudsGold(), CloudGold) << "after the answer";
  // The added gold gives the game something to save, and the two seconds give a wrong upload the
  // time to show.
  GameManager::PlayerManager()->AddGold(1);
  test::Wait(2);
  EXPECT_EQ(CloudsGold(), CloudGold) << "after a save";
  EXPECT_EQ(CloudRowInTheSettings(), "Connect");

  test::Reopen(SceneNames::Preload);
  UntilLoaded();
  EXPECT_FALSE(driver::Find("Welcome back!")) << "the answer stands";
  GameManager::PlayerManager()->AddGold(1);
  test::Wait(2);
  EXPECT_EQ(CloudsGold(), CloudGold) << "after a restart";
  // One gold from before the restart and one from after it: the device's own record kept both.
  EXPECT_EQ(GameManager::Player()->Gold, Config::StartGold + 2);
  EXPECT_EQ(CloudRowInTheSettings(), "Connect");

  Tap("TopBar/Settings");
  Tap("CloudButton");
  driver::Until("Welcome back!");
  // Play goes on behind the open question, and nothing may be uploaded until it is answered.
  test::Wait(2);
  EXPECT_EQ(CloudsGold(), CloudGold) << "while the player chooses";
  Tap("YesButton");
  UntilLoaded();
  EXPECT_EQ(GameManager::Player()->Gold, CloudGold);
  EXPECT_EQ(CloudRowInTheSettings(), "Disconnect");
}

TEST(CloudSave, DecliningTwiceStartsOverOnTheDeviceAndInTheCloud) {
  StartThroughLoading([](model::Player& player) { SaveFromAnotherDevice(player, InHours(1)); });
  // Looks the button up afresh at each call, because the second question brings another Yes.
  const auto yesLooks = [] { return driver::Until("YesButton").Get<engine::Image>()->GetSprite().Name(); };
  EXPECT_EQ(yesLooks(), "button-green");
  Tap("NoButton");
  // The Yes that erases both games warns in red.
  driver::Until("Start over?");
  EXPECT_EQ(yesLooks(), "button-red");
  Tap("YesButton");
  UntilLoaded();
  EXPECT_EQ(GameManager::Player()->Gold, Config::StartGold);
  EXPECT_EQ(GameManager::Player()->Heroes.size(), 1u);
  EXPECT_TRUE(GameManager::Player()->MaySync);
  EXPECT_THAT(LocalGamesService::Records(), Contains(HasSubstr("delete player")));
}

TEST(CloudSave, OneThatCannotBeReadLeavesTheDevicesRecord) {
  StartThroughLoading([](model::Player& player) {
    // This makes the folder and a valid file, which the next line overwrites with bytes that are
    // no player.
    SaveFromAnotherDevice(player, InHours(1));
    platform::WriteText(LocalGamesService::Instance().DataFile("player"), "junk");
  });
  // No button is tapped, so the loading has to finish without a question about the broken save.
  UntilLoaded();
  EXPECT_EQ(GameManager::Player()->Gold, Config::StartGold);
}

/// A player who disconnects in the settings, plays on, and connects again: the cloud still holds the game as it was.
class Reconnecting : public Test {
 protected:
  static constexpr int PlayedGold = 345;

  // Leaves the test at the open question, with two games that differ by PlayedGold: the cloud's
  // from the sign-out and the richer one on the device. The first toggle signs out and the second
  // signs in again. A failed ASSERT here keeps the test's body from running.
  void SetUp() override {
    StartThroughLoading();
    UntilLoaded();
    test::Wait(1);
    ToggleTheCloud();
    ASSERT_FALSE(LocalGamesService::Instance().IsAuthenticated());
    Tap("CloseButton");
    // Read before the gold is added, so it is the amount that the cloud still holds.
    goldAtSignOut = GameManager::Player()->Gold;
    GameManager::PlayerManager()->AddGold(PlayedGold);
    ToggleTheCloud();
    driver::Until("Welcome back!");
  }

  static void ToggleTheCloud() {
    Tap("TopBar/Settings");
    Tap("CloudButton");
  }

  /// Whether the answer leaves the player connected to the cloud.
  enum class Connected : bool { No, Yes };

  // Taps the buttons in the order given, then checks that the service and the record agree about
  // the connection. The record may sync in either case.
  static void Answer(const std::vector<std::string>& buttons, Connected connected = Connected::Yes) {
    for (const std::string& button : buttons) Tap(button);
    UntilLoaded();
    EXPECT_EQ(LocalGamesService::Instance().IsAuthenticated(), bool(connected));
    EXPECT_EQ(GameManager::Player()->WasSignedIn, bool(connected));
    EXPECT_TRUE(GameManager::Player()->MaySync);
  }

  static bool CloudWasDeleted() {
    return std::ranges::any_of(LocalGamesService::Records(),
                               [](const auto& record) { return record.starts_with("delete"); });
  }

  int goldAtSignOut = 0;
};

TEST_F(Reconnecting, YesCarriesOnWithTheCloudsGame) {
  Answer({"YesButton"});
  // The 345 gold played while signed out is gone.
  EXPECT_EQ(GameManager::Player()->Gold, goldAtSignOut);
  EXPECT_FALSE(CloudWasDeleted());
}

TEST_F(Reconnecting, NoAndYesStartOverEverywhere) {
  Answer({"NoButton", "YesButton"});
  EXPECT_EQ(GameManager::Player()->Gold, Config::StartGold);
  EXPECT_EQ(GameManager::Player()->Heroes.size(), 1u);
  EXPECT_TRUE(CloudWasDeleted());
}

TEST_F(Reconnecting, NoTwiceKeepsWhatWasPlayedMeanwhileAndDeletesNothing) {
  Answer({"NoButton", "NoButton"}, Connected::No);
  EXPECT_FALSE(driver::Find("Welcome back!"));
  EXPECT_EQ(GameManager::Player()->Gold, goldAtSignOut + PlayedGold);
  // Starting over leaves exactly one hero, so more than one shows that the old game lives on.
  EXPECT_GT(GameManager::Player()->Heroes.size(), 1u);
  EXPECT_FALSE(CloudWasDeleted());
  GameManager::PlayerManager()->AddGold(1);
  test::Wait(2);
  // The save just made stayed on the device, as the player is signed out.
  EXPECT_EQ(CloudsGold(), goldAtSignOut);
}

class LongPause : public Test {
 protected:
  void SetUp() override {
    StartThroughLoading();
    UntilLoaded();
    test::Wait(1);
  }

  // 120 seconds away are enough to bring the loading scene back.
  static void Return() {
    test::StayAway(120);
    UntilLoaded();
  }
};

TEST_F(LongPause, OnTheMapLoadsTheGameAfreshAndKeepsTheNewerRecord) {
  // Turns false once the camera is destroyed, which shows that the old scene was unloaded.
  const auto oldScene = GameManager::MainCamera();
  SaveFromAnotherDevice(*GameManager::Player(), InHours(-1));
  Return();
  EXPECT_FALSE(oldScene);
  EXPECT_EQ(GameManager::Player()->Starts, 2);
  EXPECT_EQ(GameManager::Player()->Gold, Config::StartGold);
  EXPECT_TRUE(Utils::InputEnabled());
}

TEST_F(LongPause, InALevelComesBackToThatLevel) {
  test::StartLevel(1);
  test::Wait(1);
  const auto root = GameManager::LevelState()->root;
  Return();
  EXPECT_TRUE(root);
  EXPECT_THAT(GameManager::LoadedScenes(), ElementsAre("Game"));
  EXPECT_TRUE(Utils::InputEnabled());

  bool answered = false;
  // An answered popup proves more than the input flag does: taps reach the interface again after
  // the return.
  GameManager::PopupManager()->PresentMessagePopup("Still here", "", {GameManager::Get(), [&] { answered = true; }});
  Tap("OkButton");
  EXPECT_TRUE(answered);
}

// Stands outside the fixture, because the silent address must be set before the first start. Both
// downloads run into the time limit: Preload is still there 9 seconds after the return and gone
// after 13, with the level's root alive throughout.
TEST(LongPauseInALevel, GoesBackOnlyOnceTheSettingsStepHasEnded) {
  const SilentServer server;
  UseSettingsFrom(server.Url());
  StartThroughLoading();
  UntilLoaded();
  test::StartLevel(1);
  const auto root = GameManager::LevelState()->root;
  test::StayAway(120);
  test::Wait(9);
  EXPECT_TRUE(Scenes::IsLoaded(SceneNames::Preload));
  test::Wait(4);
  EXPECT_FALSE(Scenes::IsLoaded(SceneNames::Preload));
  EXPECT_TRUE(root);
}

TEST_F(LongPause, KeepsASaveJustBeforeItFromReplacingTheGameThatAnotherDeviceSavedMeanwhile) {
  GameManager::PlayerManager()->AddGold(1);
  SaveFromAnotherDevice(*GameManager::Player(), InHours(1));
  // Return is not used here, since its short steps would come before the long frame that this case
  // needs.
  test::StayAway(120);
  // A phone's first frame back often takes that long, and the save's upload is due within it.
  engine::FrameLoop::Step(0.5f);
  UntilLoaded();
  EXPECT_EQ(GameManager::Player()->Gold, CloudGold);
  // The cloud's amount matters as much as the player's: the pending upload would have put the
  // poorer game there.
  EXPECT_EQ(CloudsGold(), CloudGold);
}

TEST_F(LongPause, InALevelGivesWayToANewerCloudSaveWithoutAsking) {
  test::StartLevel(1);
  test::Wait(1);
  const auto root = GameManager::LevelState()->root;
  SaveFromAnotherDevice(*GameManager::Player(), InHours(1));
  Return();
  EXPECT_FALSE(root);
  EXPECT_EQ(GameManager::Player()->Gold, CloudGold);

  test::StartLevel(1);
  // The dropped level leaves nothing behind that keeps a new one from starting.
  EXPECT_TRUE(GameManager::LevelState()->root);
}

}  // namespace
}  // namespace game
