#include "meta/main_menu.h"

#include "engine/text/label.h"
#include "game_support/game_support.h"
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
  static int FlyingIcons() {
    int count = 0;
    for (const auto& child : Menu().Children()) count += child->Name() == "FlyingResource" ? 1 : 0;
    return count;
  }
  static std::string GoldShown() { return Menu().Find("TopBar/Gold/Text")->Get<engine::Label>()->Text(); }
  static model::PlayerManager& Manager() { return *GameManager::PlayerManager(); }
  static int Gold() { return GameManager::Player()->Gold; }
};

struct Gain {
  int amount;
  int icons;
};

class MainMenuGains : public MainMenuTest, public testing::WithParamInterface<Gain> {};

TEST_P(MainMenuGains, FlyAnIconEachUpToSixAndOneForTwoUpToTen) {
  Manager().AddGold(GetParam().amount);
  EXPECT_EQ(FlyingIcons(), GetParam().icons);
  Wait(4);
  EXPECT_EQ(FlyingIcons(), 0);
  EXPECT_EQ(GoldShown(), std::to_string(Gold()));
}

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

  Manager().SubtractGold(15);
  EXPECT_EQ(FlyingIcons(), 0);
  EXPECT_EQ(GoldShown(), std::to_string(before + 25));
}

TEST_F(MainMenuTest, ThePlusOfTheEnergyOpensTheEnergyShopAsTheCountDoes) {
  driver::TapOver(*Menu().Find("TopBar/Energy/Add"));
  EXPECT_NO_THROW(driver::Until("EnergyShopContent"));
}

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

}  // namespace
}  // namespace game
