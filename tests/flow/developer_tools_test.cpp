/*
 * Exercises the developer's tools inside a running game: the debug menu, the log console, the
 * character viewer and the frame counter. The DebugMenu fixture starts a debug build, opens the
 * menu through the console and keeps its list of entries, which the tests then press or fill in by
 * name. Results are read from the game's own state, or from a log capture where a press may raise
 * an exception. The remaining tests tap through the screens themselves, and one checks that a
 * player's build goes without the tools.
 */
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "flow/debug/character_viewer.h"
#include "flow/debug/cheats.h"
#include "flow/debug/debug_log.h"
#include "flow/debug/fps_display.h"
#include "flow/game_state.h"
#include "foundation/content/level_info.h"
#include "foundation/core/utils_input.h"
#include "game_support/game_support.h"
#include "model/model.h"
#include "model/player_manager.h"
#include "model/screens.h"
#include "platform/device.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_view.h"

namespace game {
namespace {

using namespace testing;
using driver::Tap;

/// Most entries are scrolled out of view, so these tests press them directly.
class DebugMenu : public Test {
 protected:
  // The flag is set before the game starts, because a start without it creates no console to open
  // the menu from.
  void SetUp() override {
    test::debugBuild = true;
    test::StartGame();
  }

  // Must run before Button, Press or Enter, which all read the entries it finds. Tests that unlock
  // levels call it again to take hold of the newly opened menu.
  void Open() {
    Tap("ShowLog");
    Tap("DebugMenu");
    entries = driver::Until("DebugMenuContent").Find("Entries/Content");
  }

  engine::Ref<engine::Button> Button(const std::string& entry) const {
    return entries->Find(entry)->GetInChildren<engine::Button>();
  }
  void Press(const std::string& entry) const { Button(entry)->OnClick.Raise(); }
  void Enter(const std::string& entry, const std::string& text) const {
    entries->Find(entry)->GetInChildren<engine::TextField>()->SetText(text);
    Press(entry);
  }

  engine::Ref<engine::Object> entries;
};

TEST_F(DebugMenu, JunkInAnyFieldChangesNothing) {
  Open();
  const auto snapshot = [] {
    // The time stamp is cleared so that two snapshots differ only where an entry changed the
    // player.
    GameManager::Player()->LastUpdated = {};
    return model::Model::BytesFromPlayer(*GameManager::Player());
  };
  const auto before = snapshot();
  for (const auto& entry : entries->Children()) {
    if (!entry->GetInChildren<engine::TextField>()) continue;
    // This one sets the present level again, which restarts the streak's clock.
    if (entry->Name() == "Level (0-3):") continue;
    // These add nothing, but to a stock that may not have been kept yet.
    if (entry->Name().starts_with("Add") && entry->Name().ends_with("Gem:")) continue;
    if (entry->Name() == "Add DoubleRocket:") continue;
    // Nothing at all, a sign alone, a sign between digits, and a word that number parsers may
    // accept.
    for (const char* junk : {"", "-", "1-2", "nan"}) {
      Enter(entry->Name(), junk);
      EXPECT_TRUE(snapshot() == before) << entry->Name() << " " << junk;
    }
  }
  // A well-formed number without a level behind it must not start one either.
  Enter("Level:", "9999");
  test::Wait(1);
  EXPECT_FALSE(GameManager::LevelState());
}

TEST_F(DebugMenu, EveryButtonWorksButThoseThatAreMeantToCrash) {
  Open();
  // No reward popup may pile up over the menu.
  model::Screens::popups = nullptr;
  for (const auto& entry : entries->Children()) {
    // Only entries that carry a button themselves are pressed here; one whose button sits on a
    // child is passed over.
    const auto button = entry->Get<engine::Button>();
    if (button && !entry->Name().ends_with("Crash")) button->OnClick.Raise();
  }
  // The capture starts after the other buttons, so it counts the one exception that the crash
  // entry raises, which is logged and does not end the test.
  const test::LogCapture log;
  Press("Crash");
  EXPECT_EQ(log.Count("NullReference"), 1);
}

TEST_F(DebugMenu, TheLevelsEntriesDoNothingOnceItHasEnded) {
  test::StartLevel(7);
  // The menu is opened while the level still runs, so its entries outlive the battle they were
  // made for.
  Open();
  GameManager::StopLevel(false, false);
  test::Wait(2);
  ASSERT_FALSE(GameManager::Battle());
  const test::LogCapture log;
  for (const auto& entry : entries->Children()) {
    if (const auto button = entry->Get<engine::Button>()) button->OnClick.Raise();
  }
  EXPECT_THAT(log.entries, Each(Field(&engine::LogEntry::type, Ne(engine::LogType::Exception))));
}

TEST_F(DebugMenu, UnlocksUpToALevelAndClampsTheScale) {
  Open();
  Enter("Scale:", "5");
  // The scale stops at 2, although 5 was typed.
  EXPECT_EQ(GameManager::ScreenScale(), 2);
  Enter("Unlock to level", "3");
  EXPECT_EQ(GameManager::PlayerManager()->LastLevel()->ID, 3);
  EXPECT_EQ(GameManager::Player()->Island, 1);

  // Past the last level the island stops at the last one, which the store can still stock, and no
  // tutorial level is won.
  Open();
  Enter("Unlock to level", "20000");
  EXPECT_EQ(GameManager::PlayerManager()->LastLevel()->ID, GameManager::GameState().lastLevel);
  EXPECT_EQ(GameManager::Player()->Island, Config::NumIslands);
  for (const auto& [id, level] : GameManager::GameState().levels) {
    if (level->IsTutorial()) EXPECT_FALSE(GameManager::PlayerManager()->IsLevelCompleted(id)) << id;
  }
  // A number below the first level puts the player back on island 0.
  Open();
  Enter("Unlock to level", "-8");
  EXPECT_EQ(GameManager::Player()->Island, 0);
}

TEST_F(DebugMenu, AddsTheTypedBoostersWhateverTheirSign) {
  Open();
  const int id = Definitions::Get().BoosterWithStoneType(StoneType::BoosterEarthquakeGem)->identifier;
  // Looks the stock up anew on each call, since the first add is what creates it.
  const auto stock = [id] { return GameManager::Player()->Boosters.Find(id); };
  ASSERT_FALSE(stock());
  // Junk counts as 0 but still creates the stock, which is why the junk test leaves such entries
  // out.
  Enter("Add EarthquakeGem:", "nan");
  ASSERT_TRUE(stock());
  EXPECT_EQ(*stock(), 0);
  Enter("Add EarthquakeGem:", "5");
  Enter("Add EarthquakeGem:", "-2");
  // A negative amount takes away: 0 + 5 - 2 = 3.
  EXPECT_EQ(*stock(), 3);
}

TEST_F(DebugMenu, OffersTheClosedGiftBoxesWhileAGiftIsDue) {
  Open();
  EXPECT_TRUE(Button("Slot 1")->Interactable());
  // Taking the gift in one slot closes the other as well, until the next one is unlocked.
  Press("Slot 1");
  EXPECT_FALSE(Button("Slot 2")->Interactable());
  Press("Unlock Next");
  test::Wait(1);
  Press("Status");
  EXPECT_FALSE(Button("Slot 1")->Interactable());
  EXPECT_TRUE(Button("Slot 2")->Interactable());
}

TEST_F(DebugMenu, SwitchesTheYellowHeroOnlyWhenThereIsAnother) {
  const auto rules = GameManager::PlayerManager();
  const auto yellow = [&] {
    return GameManager::Team()->MemberHeroes.at(rules->IndexInTeamOfMemberHeroWithColor(StoneColor::Yellow))->Hero();
  };
  // Makes sure that the player has a yellow hero. The colour is checked again on each round, so a
  // hero added earlier keeps further ones out.
  for (const auto& hero : Definitions::Get().database.heroList) {
    if (hero->color == StoneColor::Yellow && !rules->HasHeroOfColor(hero->color)) rules->AddHeroCard(hero, 1);
  }
  const auto first = yellow();
  cheats::SwitchYellowHero();
  // With no other yellow hero to change to, the switch keeps the present one.
  EXPECT_EQ(yellow(), first);
  GameManager::Model()->UnlockAllHeroes();
  cheats::SwitchYellowHero();
  EXPECT_NE(yellow(), first);
}

TEST(LogConsole, CountsShowsCopiesAndClears) {
  test::debugBuild = true;
  test::StartGame();
  Tap("ShowLog");
  EXPECT_FALSE(Utils::InputEnabled());
  // Clearing first lets the error count start from nothing, whatever the start of the game logged.
  Tap("ClearLog");
  engine::LogError("It broke\nin two");
  Tap("It broke\nin two");
  Tap("CopyMessage");
  // The copy holds the whole message, both lines, and then a blank line before whatever follows.
  EXPECT_THAT(platform::Device::Clipboard(), StartsWith("It broke\nin two\n\n"));
  EXPECT_EQ(driver::Until("Errors/Text").Get<engine::Label>()->Text(), "1");
  // Nor does an inactive console count or list what comes meanwhile.
  GameManager::DebugLog()->Host().SetActive(false);
  engine::LogError("Unheard");
  test::Step(2);
  GameManager::DebugLog()->Host().SetActive(true);
  test::Step(2);
  EXPECT_EQ(driver::Until("Errors/Text").Get<engine::Label>()->Text(), "1");
  EXPECT_FALSE(driver::Find("Unheard"));
  // The menu opens behind the console, which stays open.
  Tap("DebugMenu");
  driver::Until("DebugMenuContent");
  // Input stays off while the console is open, and comes back only when the console closes, not
  // when the popup does.
  EXPECT_FALSE(Utils::InputEnabled());
  GameManager::PopupManager()->Host().GetInChildren<PopupView>()->Dismiss(false);
  test::Step(2);
  Tap("CloseLog");
  EXPECT_TRUE(Utils::InputEnabled());

  // A console that went with its scene must hear no more.
  engine::Scenes::Load(SceneNames::Game);
  test::Step(3);
  EXPECT_EQ(engine::Scenes::FindAll<DebugLog>().size(), 1u);
}

TEST(CharacterViewer, GoesRoundBothWaysAndSwitchesBetweenHeroesAndEnemies) {
  test::debugBuild = true;
  test::StartGame({}, SceneNames::CharacterViewer);
  const auto viewer = engine::Scenes::FindFirst<CharacterViewer>();
  const auto shown = [] { return driver::Until("Name/Text").Get<engine::Label>()->Text(); };
  const std::string first = shown();
  ASSERT_FALSE(first.empty());

  Tap("Previous");
  // Going back from the first character wraps round to the last, and Next from there returns to 0.
  EXPECT_GT(viewer->Selected(), 0);
  EXPECT_NE(shown(), first);
  Tap("Next");
  EXPECT_EQ(viewer->Selected(), 0);
  EXPECT_EQ(shown(), first);

  Tap("Category");
  EXPECT_EQ(viewer->Category(), ContentCategory::Enemies);
  EXPECT_EQ(driver::Until("Category/Text").Get<engine::Label>()->Text(), "Enemies");
  EXPECT_NE(shown(), first);
  // The model button stays, inactive, beside one button for each animation.
  EXPECT_GT(driver::Until("Animations").Children().size(), 1u);
}

TEST(DeveloperTools, AreAbsentFromThePlayersBuild) {
  test::StartGame();
  EXPECT_FALSE(GameManager::DebugLog());
  // The frame counter does exist here, but is switched off.
  EXPECT_FALSE(GameManager::FPS()->Enabled());
}

TEST(FrameCounter, SettlesOnTheFrameRate) {
  test::StartGame();
  GameManager::FPS()->SetEnabled(true);
  test::Wait(2);
  // A frame at 60 a second lasts 1000 / 60 = 16.67 ms, shown with one decimal.
  EXPECT_EQ(GameManager::FPS()->Text(), "16.7 ms (60 fps)");
}

}  // namespace
}  // namespace game
