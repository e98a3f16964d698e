#include "model/spin_wheel.h"

#include "engine/text/label.h"
#include "foundation/config/config.h"
#include "foundation/core/mersenne_twister.h"
#include "foundation/text/string_extensions.h"
#include "game_support/game_support.h"
#include "meta/wheel/spin_wheel_popup_content_view.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "services/ads/ad_manager.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using driver::Find;
using driver::Step;
using driver::Tap;
using driver::Until;
using driver::Wait;
using RewardType = settings::SpinWheelReward::RewardType;

TEST(SpinWheelDraw, AWindowsEdgeAndWhatLiesBeyondTheWeightsGoToTheLastField) {
  test::StartGame();
  std::vector<model::Reward> slots;
  for (const int prob : {20, 16, 16, 16, 8, 16})
    slots.emplace_back(settings::SpinWheelReward{RewardType::Gold, 10, prob});
  for (const auto& [draw, field] : std::vector<std::pair<int, int>>{{0, 5},
                                                                    {1, 0},
                                                                    {19, 0},
                                                                    {20, 5},
                                                                    {21, 1},
                                                                    {36, 5},
                                                                    {52, 5},
                                                                    {53, 3},
                                                                    {68, 5},
                                                                    {75, 4},
                                                                    {76, 5},
                                                                    {77, 5},
                                                                    {91, 5},
                                                                    {92, 5},
                                                                    {100, 5}}) {
    EXPECT_EQ(SpinWheelPopupContentView::SelectReward(slots, draw), field) << draw;
  }
}

class SpinWheel : public testing::Test {
 protected:
  void SetUp() override {
    test::StartGame();
    GameManager::AdManager()->ConfigureAds(false, true);
    Wait(1);
  }

  static std::string Amount(int field) {
    return Find("Fields/Field" + std::to_string(field) + "/Amount")->Get<engine::Label>()->Text();
  }

  static model::Player& Player() { return *GameManager::Player(); }
  static model::PlayerManager& Manager() { return *GameManager::PlayerManager(); }
};

TEST_F(SpinWheel, EnergyThatIsFullBecomesCardsAndMissingEnergyIsCapped) {
  GameManager::PopupManager()->PresentSpinWheel({});
  Wait(2);
  const auto cards = GameManager::ChestWithID(10000 + Manager().LastUnlockedIsland() - 1);
  EXPECT_EQ(Amount(2), "x" + std::to_string(cards->commonCards.to));
  GameManager::PopupManager()->DismissAllPopups();
  Wait(1);

  Manager().SubtractEnergy(2);
  GameManager::PopupManager()->PresentSpinWheel({});
  Wait(2);
  EXPECT_EQ(Amount(2), "x2");
}

TEST_F(SpinWheel, AVideoSpinsGrantsAtOnceAndTapsWhileItTurnsChangeNothing) {
  test::AnalyticsCapture analytics;
  int spins = 0;
  GameManager::PopupManager()->PresentSpinWheel({engine::Owner::Program(), [&spins] { ++spins; }});
  EXPECT_TRUE(Player().IsInSpinWheel);
  Tap("Spin");
  ASSERT_TRUE(driver::StepUntil([&spins] { return spins == 1; }, 5));
  EXPECT_EQ(Player().SpinWheel->CurrentStatus(), model::SpinWheel::Status::Waiting);
  Wait(0.5f);
  driver::TapAt({270, 480});
  Until(StringExtensions::LocalizedString("spinning_w"), 1);
  Until("You won!", 10);
  EXPECT_EQ(spins, 1);

  Wait(2);
  Tap("CloseButton");
  Wait(1);
  EXPECT_FALSE(Player().IsInSpinWheel);
  EXPECT_THAT(analytics.Events(), testing::Contains(testing::HasSubstr("\"DoubleButton\":\"false\"")));
}

TEST_F(SpinWheel, ASecondVideoDoublesAGoldPrizeOnce) {
  // A seed whose draw falls in the window of the first field, which is gold and can double
  for (int seed = 1;; ++seed) {
    MersenneTwister::seed(seed);
    const int draw = MersenneTwister::generate_uniformi(0, 100);
    if (draw > 0 && draw < Config::SpinWheelRewards[0][0].prob) {
      MersenneTwister::seed(seed);
      break;
    }
  }
  test::AnalyticsCapture analytics;
  const int gold = Player().Gold;
  const int prize = Config::SpinWheelRewards[0][0].amount;
  GameManager::PopupManager()->PresentSpinWheel({});
  Tap("Spin");
  Until("You won!", 12);
  EXPECT_EQ(Player().Gold, gold + prize);
  Until("Double", 3);
  Tap("SpinButton");
  Until("Doubled!", 5);
  EXPECT_TRUE(Find("You won!")) << "the ribbon keeps its headline";
  EXPECT_EQ(Player().Gold, gold + 2 * prize);
  Until("OK", 3);
  Tap("SpinButton");
  Wait(1);
  EXPECT_FALSE(GameManager::PopupManager()->IsPopupOpen());
  EXPECT_EQ(Player().Gold, gold + 2 * prize);
  EXPECT_THAT(analytics.Events(), testing::Contains(testing::HasSubstr("\"DoubleButton\":\"true\"")));
}

}  // namespace
}  // namespace game
