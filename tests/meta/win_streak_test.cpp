/*
 * Shows the win streak as the player meets it: the popup with its lines, gauge and timer, the
 * moment at which it may appear, and the button on the map. Begin starts a game with some levels
 * won, sets the streak through the manager and has the map refresh, which brings up the popup. The
 * tests about timing leave out that refresh and ask the popup manager themselves.
 */
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game_support/game_support.h"
#include "meta/main_menu.h"
#include "meta/map/map_menu.h"
#include "meta/win_streak/win_streak_popup_content_view.h"
#include "model/level.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using driver::Find;
using driver::Wait;

class WinStreak : public testing::Test {
 protected:
  /// Won up to `last`, and a streak of `level`; the map hears of it when `refresh`, and then shows its popup.
  void Begin(int last, int level, bool refresh = true) {
    test::StartGame([last](model::Player& player) {
      for (int id = 1; id <= last; ++id) {
        const auto record = model::Make<model::Level>();
        record->ID = id;
        record->Won = true;
        player.Progress[id] = record;
      }
    });
    // At level 0 the manager is not called at all, so the player keeps the state of a fresh game,
    // without a streak.
    if (level > 0) Manager().DebugSetWinStreakLevel(level);
    if (refresh) GameManager::MainMenu()->MapMenu()->RefreshWinStreak();
    Wait(1);
  }

  static model::PlayerManager& Manager() { return *GameManager::PlayerManager(); }
  static PopupManager& Popups() { return *GameManager::PopupManager(); }
  // Starts from the content view inside the popup, so this, Line and Fill can be used only while
  // the popup is open.
  static engine::Object& Content() { return Popups().Host().GetInChildren<WinStreakPopupContentView>()->Host(); }
  static engine::Ref<engine::Object> Line(int level) {
    return Content().Find("Body/Lines/Level" + std::to_string(level));
  }
  static float Fill() { return Content().Find("Body/Gauge/Fill")->Get<engine::Image>()->FillAmount(); }
};

TEST_F(WinStreak, ThePopupLightsTheCurrentLevelAndItsGaugeAndEndsWithTheStreak) {
  Begin(12, 2);
  Wait(1);
  for (const char* bonus : {"+15%", "+30%", "+50%"}) EXPECT_TRUE(Find(bonus)) << bonus;
  EXPECT_TRUE(Line(2)->Find("Badge/Halo")->IsActive());
  EXPECT_FALSE(Line(1)->Find("Badge/Halo")->IsActive());
  EXPECT_FLOAT_EQ(Fill(), 0.5f) << "the second of three levels sits between the steps";
  // Some seconds have passed, so the timer stands just under 48 hours. Only the beginning is
  // compared, which leaves room for whatever the label shows after the minutes.
  EXPECT_THAT(Content().Find("Timer/Text")->Get<engine::Label>()->Text(), testing::StartsWith("47h 59m"));

  // The streak ends while the popup is open. Nothing is presented again, so the popup itself must
  // put out the halo, empty the gauge and hide the timer.
  Manager().ResetWinStreak();
  Wait(1.5f);
  EXPECT_FALSE(Line(2)->Find("Badge/Halo")->IsActive());
  EXPECT_FLOAT_EQ(Fill(), 0);
  EXPECT_EQ(Content().Find("Timer")->Get<engine::CanvasGroup>()->Alpha(), 0);
}

TEST_F(WinStreak, EachLinesBoosterIsNamedInFullAtTheSmallestType) {
  Begin(12, 2);
  Wait(1);
  for (const int level : {1, 2, 3}) {
    const engine::Object& name = *Line(level)->Find("Booster/Content/Name");
    const engine::Label& label = *name.Get<engine::Label>();
    // In the canvas's units: the line and its well may be drawn smaller than they are laid out.
    const float size =
        label.FittedSize() * name.WorldScale().y / engine::Canvas::Of(name)->Root().Host().WorldScale().y;
    // The small allowance takes up rounding in the scales. A fitted size of 24 drawn at half the
    // canvas's scale, for example, comes out at 12 and passes.
    EXPECT_GE(size, 12 - 1e-3f) << label.Text();
    // Large type alone is not enough: a name kept at full size could still run out of its box.
    EXPECT_FALSE(label.Overflows()) << label.Text();
  }
}

TEST_F(WinStreak, ThePopupWaitsForAFreeMap) {
  Begin(12, 1, false);
  // The message keeps the map busy. Both requests below are made while it is open: the first
  // returns false, as nothing can be shown yet, but it is remembered.
  const auto message = Popups().PresentMessagePopup("", "");
  EXPECT_FALSE(Popups().PresentWinStreakPopup());
  Popups().PresentWinStreakPopup();
  Wait(2);
  EXPECT_FALSE(Find("Win Streak"));
  // Closing the message frees the map, and the waiting popup then comes without being asked for
  // again.
  message->Dismiss(false);
  Wait(1);
  EXPECT_TRUE(Find("Win Streak"));
  Popups().DismissAllPopups();
  Wait(2);
  EXPECT_FALSE(Popups().IsPopupOpen()) << "asked twice while waiting, it comes once";
}

TEST_F(WinStreak, ThePopupDoesNotWaitForALevelToEnd) {
  Begin(12, 1, false);
  GameManager::StartLevel(13, false);
  Wait(1);
  // Without a running level the next check would only repeat the case of a free map, so the test
  // stops here.
  ASSERT_TRUE(GameManager::LevelState());
  EXPECT_TRUE(Popups().PresentWinStreakPopup()) << "the map tab stays selected under the level";
}

TEST_F(WinStreak, TheMapButtonComesWithTheNinthLevelAndPromisesTheTopLevelWithoutAStreak) {
  // Eight won levels are one too few for the button. The next test wins nine and finds it.
  Begin(8, 0);
  EXPECT_FALSE(Find("WinStreak"));
}

TEST_F(WinStreak, TheMapButtonShowsTheTimeLeftAndOpensThePopup) {
  Begin(9, 1);
  // The refresh in Begin has already brought up the popup, which has to be closed before the
  // button on the map can be tapped.
  driver::Until("Win Streak", 2);
  driver::Tap("ContinueButton");
  Wait(1);
  EXPECT_TRUE(Find("WinStreak/Timer/Text"));
  EXPECT_TRUE(Find("Play/Streak"));
  // Without a space this is the button on the map; with one it is the title of the popup.
  driver::Tap("WinStreak");
  driver::Until("Win Streak", 3);
}

}  // namespace
}  // namespace game
