/*
 * Lets tests drive the real game: add levels, restart it, leave it for a while, answer its first
 * questions and collect its analytics. Much of the game's state belongs to the process, so
 * ForgetRun clears it, both after each test through a GoogleTest listener and in the middle of a
 * test through Reopen. What a test puts into the game state, such as a level, therefore lasts
 * until the next of these.
 */
#include "game_support/game_support.h"

#include "backend/http/hosts.h"
#include "battle/quests/quest_definition.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "engine/ui/dropdown.h"
#include "flow/boot.h"
#include "flow/game_state.h"
#include "foundation/content/definitions.h"
#include "foundation/content/level_info.h"
#include "platform/folders.h"
#include "platform/local_settings.h"
#include "platform/preferences.h"
#include "platform/services/local/stand_in.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/events/common_event.h"
#include "services/core/singleton.h"
#include "services/plugins/plugin_manager.h"
#include "ui/popups/popup_manager.h"
#include "yaml/yaml.h"

namespace test {

using namespace quenmark::analytics;
using game::GameManager;

namespace {

/// What the game keeps for a whole run, and a process of its own would not have.
void ForgetRun() {
  GameManager::GameState() = {};
  game::Definitions::Reload();
  // Their files went with the test's data folder.
  platform::UseDefaultFolders();
  // The folders are switched before these two reloads, so that neither picks up the values of the
  // folder that is gone.
  platform::Preferences::Reload();
  platform::LocalSettings::Reload();
  // The services hold on to the stand-ins.
  game::PluginManager::Reset();
  quenmark::core::ForgetSingletons();
  platform::ForgetStandIns();
  zarvo::common::http::Hosts::Forget();
}

/// The run ends with each test, as it would with the test's own process. It comes after the common ground's, which
/// ends the test's objects first.
class FreshRun : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override { ForgetRun(); }
};

// The flag exists for its initializer, which registers the listener during static initialization.
// GoogleTest calls OnTestEnd in the reverse of the order of appending, so this listener has to be
// appended before any whose work must come first at a test's end. The list takes ownership of it.
const bool fresh = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new FreshRun);
  return true;
}();

}  // namespace

// Starts the game if there is no main camera yet, because the level goes into the running game's
// state. Levels are stored by their own identifier, so adding the same one again replaces it.
// Reopen clears that state, so a level needed after it has to be added again.
int AddLevel(std::string_view yaml) {
  if (!GameManager::MainCamera()) StartGame();
  const auto level = std::make_shared<const game::LevelInfo>(
      game::LevelInfo::Read(yaml::Parse(yaml, "test level"), &game::QuestDefinition::Read));
  GameManager::GameState().levels[level->levelID] = level;
  return level->levelID;
}

// A round counts towards the forty even when there is nothing to tap. The condition is asked once
// more at the end, so a last tap that fulfils it still counts.
bool TapThroughWonLevel(const std::function<bool()>& done) {
  for (int taps = 0; taps < 40 && !done(); ++taps) {
    driver::Wait(1);
    if (driver::Find("ContinueButton")) {
      driver::Tap("ContinueButton");
    } else if (game::GameManager::PopupManager()->IsPopupOpen()) {
      driver::TapAt({270, 700});
    }
  }
  return done();
}

// The frame loop goes down first, while the state its objects use still exists; ForgetRun then
// clears that state. Inside Boot the manager is made before the scene is loaded, so that the
// scene's objects find it.
void Reopen(const std::string& firstScene) {
  engine::FrameLoop::Shutdown();
  engine::Input::Reset();
  ForgetRun();
  game::Boot([&] {
    GameManager::EnsureExists();
    engine::Scenes::LoadNow(firstScene);
  });
  driver::Step(2);
}

// The clock moves between pausing and resuming, so the game meets the whole absence at once when
// it resumes: StayAway(3600) is one hour away, not an hour of frames.
void StayAway(int seconds) {
  engine::Application::SetPaused(true);
  engine::Clock::Advance(engine::TimeSpan::FromSeconds(seconds));
  engine::Application::SetPaused(false);
}

void AnswerTheFirstQuestions() {
  driver::Tap("Month");
  driver::Tap("Feb");
  driver::Until("Year").Get<engine::Dropdown>()->SetValue(30);
  driver::Tap("OkButton");
  driver::Tap("ConsentPopupButton");
}

// Keeps events as text: the bare name without parameters, else the name, a space and the JSON. Ad
// impressions and user data are dropped, so they never show in Events.
struct AnalyticsCapture::Logger : IAnalyticsLogger {
  void LogEvent(const std::string& name, const Parameters& parameters) override {
    events.push_back(parameters.empty() ? name : name + " " + engine::Json(parameters).ToString());
  }
  void LogAdImpression(const AdImpressionData&) override {}
  void SetUserId(const std::string&) override {}
  void SetUserProperty(const std::string&, const std::string&) override {}

  std::vector<std::string> events;
};

AnalyticsCapture::AnalyticsCapture() : logger(std::make_shared<Logger>()) {
  AnalyticsManager::Instance().Loggers.RegisterLogger(logger);
  // The callback holds this object's address, so the capture has to stay where it is for as long
  // as the subscription lasts.
  recording = game::events::RecordsLogged().Add(engine::Owner::Program(),
                                                [this](const std::string& name, const engine::Json& record) {
                                                  records.push_back(name + " " + record.ToString());
                                                });
}

// Takes out the same pointer that the constructor registered, so later events no longer reach this
// logger.
AnalyticsCapture::~AnalyticsCapture() { AnalyticsManager::Instance().Loggers.UnregisterLogger(logger); }

const std::vector<std::string>& AnalyticsCapture::Events() const { return logger->events; }

}  // namespace test
