/*
 * Checks the main menu's top bar and its back key in a started game. Gold is changed through the
 * player manager, and the tests compare three things: the player's own number, the text in the bar
 * and the icons flying between. A gain reaches the text only after its icons have flown, and waits
 * for open popups; a spend is written at once. The last part lays the bar out at several window
 * widths and measures that the counts stay readable and apart.
 */
#include "meta/main_menu.h"

#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "foundation/config/config.h"
#include "game_support/game_support.h"
#include "game_support/layout_checks.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using driver::Wait;

class MainMenuTest : public testing::Test {
 protected:
  void SetUp() override {
    test::StartGame();
    Wait(1);
  }

  static engine::Object& Menu() { return GameManager::MainMenu()->Host(); }
  // Counts only the menu's direct children, by name, so an icon placed deeper in the tree would be
  // missed.
  static int FlyingIcons() {
    int count = 0;
    for (const auto& child : Menu().Children()) count += child->Name() == "FlyingResource" ? 1 : 0;
    return count;
  }
  static std::string GoldShown() { return Menu().Find("TopBar/Gold/Text")->Get<engine::Label>()->Text(); }
  static model::PlayerManager& Manager() { return *GameManager::PlayerManager(); }
  static int Gold() { return GameManager::Player()->Gold; }
};

// An amount of gold gained and the number of icons that must fly for it.
struct Gain {
  int amount;
  int icons;
};

class MainMenuGains : public MainMenuTest, public testing::WithParamInterface<Gain> {};

TEST_P(MainMenuGains, FlyAnIconEachUpToSixAndOneForTwoUpToTen) {
  Manager().AddGold(GetParam().amount);
  // Read with no frame stepped in between: the icons have to exist as soon as AddGold returns.
  EXPECT_EQ(FlyingIcons(), GetParam().icons);
  Wait(4);
  EXPECT_EQ(FlyingIcons(), 0);
  EXPECT_EQ(GoldShown(), std::to_string(Gold()));
}

// Both sides of each limit: 6 flies six icons, 7 flies one for two rounded up, so 4, and 25 would
// need 13 but stops at 10, as 1000 does.
INSTANTIATE_TEST_SUITE_P(Gold, MainMenuGains, testing::Values(Gain{6, 6}, Gain{7, 4}, Gain{25, 10}, Gain{1000, 10}));

TEST_F(MainMenuTest, AGainWaitsForThePopupsToCloseAndASpendShowsAtOnce) {
  const int before = Gold();
  const auto popup = GameManager::PopupManager()->PresentMessagePopup("Title", "Text");
  Wait(1);
  Manager().AddGold(40);
  Wait(1);
  EXPECT_EQ(FlyingIcons(), 0);
  EXPECT_EQ(GoldShown(), std::to_string(before));
  popup->Dismiss(false);
  Wait(4);
  EXPECT_EQ(GoldShown(), std::to_string(before + 40));

  // No wait follows the spend, so the text must already read before + 40 - 15 when the call
  // returns.
  Manager().SubtractGold(15);
  EXPECT_EQ(FlyingIcons(), 0);
  EXPECT_EQ(GoldShown(), std::to_string(before + 25));
}

TEST_F(MainMenuTest, ThePlusOfTheEnergyOpensTheEnergyShopAsTheCountDoes) {
  driver::TapOver(*Menu().Find("TopBar/Energy/Add"));
  EXPECT_NO_THROW(driver::Until("EnergyShopContent"));
}

// NoButton belongs to the question about quitting. With a message popup open, its absence after
// the key shows that the question was not put on top.
TEST_F(MainMenuTest, TheBackKeyAsksBeforeQuittingButNotOverAPopup) {
  driver::PressKey(engine::Key::Escape);
  Wait(1);
  EXPECT_TRUE(GameManager::PopupManager()->IsPopupOpen());
  driver::Tap("NoButton");
  Wait(1);
  EXPECT_FALSE(GameManager::PopupManager()->IsPopupOpen());

  GameManager::PopupManager()->PresentMessagePopup("Title", "Text");
  Wait(1);
  driver::PressKey(engine::Key::Escape);
  Wait(1);
  EXPECT_FALSE(driver::Find("NoButton")) << "the key went to the popup";
}

/// The top bar at a window's width, rich: five digits of gold, four of diamonds.
class TopBarAtWidth : public testing::TestWithParam<int> {
 protected:
  TopBarAtWidth() {
    // The size is set before the game starts, so that the menu is built for this width rather than
    // resized to it.
    engine::Screen::SetSize(GetParam(), 960);
    test::StartGame([](model::Player& player) {
      player.Gold = 12450;
      player.Diamonds = 1380;
    });
    Wait(1);
  }

  /// Each count whole, at the smallest type or larger, and clear of its own "+".
  static void ExpectCountsClear() {
    for (const std::string counter : {"Energy", "Gold", "Diamonds"}) {
      const engine::Object& bar = *GameManager::MainMenu()->Host().Find("TopBar");
      const engine::Object& text = *bar.Find(counter + "/Text");
      const engine::Label& label = *text.Get<engine::Label>();
      SCOPED_TRACE(counter + " " + label.Text());
      // The fitted size in units of the root canvas, with any scale between the text and the root
      // counted in. A fitted size of 15 on a text at 0.8 of the root's scale comes to 12, which
      // just passes; the small tolerance below absorbs rounding.
      const float size =
          label.FittedSize() * text.WorldScale().y / engine::Canvas::Of(text)->Root().Host().WorldScale().y;
      EXPECT_GE(size, 12 - 1e-3f);
      EXPECT_FALSE(label.Overflows());
      EXPECT_THAT(test::CutOrOverlapping({&text, &*bar.Find(counter + "/Add")}), testing::IsEmpty());
    }
    // Each count's pill, "+" and all, ends before the next count's icon begins.
    const engine::Object& bar = *GameManager::MainMenu()->Host().Find("TopBar");
    // Diamonds comes last and has no count after it, so two pairs cover the bar.
    for (const auto& [count, next] : {std::pair{"Energy", "Gold"}, std::pair{"Gold", "Diamonds"}}) {
      SCOPED_TRACE(std::string(count) + " before " + next);
      // Either the pill or its "+" may reach further right, so the larger edge counts. Touching
      // the next icon passes, overlapping it does not.
      const float end = std::max(driver::ScreenBoxOf(*bar.Find(count)).max.x,
                                 driver::ScreenBoxOf(*bar.Find(std::string(count) + "/Add")).max.x);
      EXPECT_LE(end, driver::ScreenBoxOf(*bar.Find(std::string(next) + "/Icon")).min.x);
    }
  }
};

TEST_P(TopBarAtWidth, KeepsEachCountWholeAndClearOfItsPlus) {
  EXPECT_EQ(GameManager::MainMenu()->Host().Find("TopBar/Gold/Text")->Get<engine::Label>()->Text(), "12450");
  ExpectCountsClear();

  // The most energy a team holds, at the top level with every extra point bought; then the word for endless energy.
  model::Player& player = *GameManager::Player();
  // The fields are written directly, past the player manager, so the menu is told to update its
  // energy before the text is read.
  player.Team->Level = static_cast<int>(Config::TeamLevels.size());
  player.ExtraMaxEnergy = Config::MaxExtraEnergy;
  player.SetDirty();
  GameManager::MainMenu()->UpdateEnergy();
  // This text depends on the team levels and on MaxExtraEnergy, so a change to either can call for
  // a new number here.
  EXPECT_EQ(GameManager::MainMenu()->Host().Find("TopBar/Energy/Text")->Get<engine::Label>()->Text(), "54/54");
  ExpectCountsClear();
  GameManager::PlayerManager()->StartInfiniteEnergy(3600);
  GameManager::MainMenu()->UpdateEnergy();
  ExpectCountsClear();
  EXPECT_THAT(driver::Flaws(), testing::IsEmpty());
}

// A phone of 9:19.5, the laid-out width, and a tablet's.
INSTANTIATE_TEST_SUITE_P(Widths, TopBarAtWidth, testing::Values(440, 540, 720));

}  // namespace
}  // namespace game
