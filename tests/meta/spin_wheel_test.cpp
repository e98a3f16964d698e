/*
 * Follows the prize wheel from the draw to the payout: which field a number selects, how the
 * prizes look on the wheel, and what a spin grants, doubles and reports. Most tests open the popup
 * through the popup manager, tap through it and compare the player before and after. Where a
 * certain prize is needed, they search for a seed whose first number falls in that field's window
 * and seed the generator with it once more just before the spin. SpinButton changes its role as
 * the popup moves on, so the tests wait for its label before they tap it.
 */
#include "model/spin_wheel.h"

#include <cmath>

#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/config/config.h"
#include "foundation/core/mersenne_twister.h"
#include "foundation/text/string_extensions.h"
#include "game_support/game_support.h"
#include "meta/wheel/spin_wheel_popup_content_view.h"
#include "meta/wheel/spin_wheel_reward_presenter.h"
#include "model/hero.h"
#include "model/item.h"
#include "model/level.h"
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
  // The weights add up to 92 and not to 100, with running sums of 20, 36, 52, 68, 76 and 92. A
  // draw belongs to a field when it lies strictly between two sums: 19 is field 0 and 21 is field
  // 1, while 20 itself goes to field 5, as do 0 and 100.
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

  // Fields are numbered from 0, like the entries of a row in Config::SpinWheelRewards, so an index
  // into the row also names the field on the wheel.
  static std::string Amount(int field) {
    return Find("Fields/Field" + std::to_string(field) + "/Amount")->Get<engine::Label>()->Text();
  }

  static model::Player& Player() { return *GameManager::Player(); }
  static model::PlayerManager& Manager() { return *GameManager::PlayerManager(); }

  /// Seeds the draw so that the next spin falls in the window of the first field, which is gold and can double.
  static void LandOnGold() {
    // Tries one seed after another with no upper limit. The search can end only if the first
    // field's weight is at least 2, because a weight of 1 leaves no whole number strictly inside
    // its window.
    for (int seed = 1;; ++seed) {
      MersenneTwister::seed(seed);
      const int draw = MersenneTwister::generate_uniformi(0, 100);
      // Both comparisons are strict because the edges belong to the last field. With a weight of
      // 20, draws 1 to 19 are accepted, while 0 and 20 are not.
      if (draw > 0 && draw < Config::SpinWheelRewards[0][0].prob) {
        // The trial draw has moved the generator on. Seeding it again makes the next draw repeat
        // the accepted number, so nothing else may draw before the wheel does.
        MersenneTwister::seed(seed);
        return;
      }
    }
  }
};

TEST_F(SpinWheel, EnergyThatIsFullBecomesCardsAndMissingEnergyIsCapped) {
  GameManager::PopupManager()->PresentSpinWheel({});
  Wait(2);
  // Energy is full here, so field 2 shows cards instead. Their number is the upper end of
  // commonCards in the chest for the last unlocked island: 10000 for island 1, 10001 for island 2.
  const auto cards = GameManager::ChestWithID(10000 + Manager().LastUnlockedIsland() - 1);
  EXPECT_EQ(Amount(2), "x" + std::to_string(cards->commonCards.to));
  // The popup is closed and presented anew so that the second wheel is made up with the lowered
  // energy.
  GameManager::PopupManager()->DismissAllPopups();
  Wait(1);

  // With two energy missing, field 2 offers energy again, but no more than the player lacks: x2.
  Manager().SubtractEnergy(2);
  GameManager::PopupManager()->PresentSpinWheel({});
  Wait(2);
  EXPECT_EQ(Amount(2), "x2");
}

TEST_F(SpinWheel, ItsPrizesStandUprightAtRestAndWhileItTurns) {
  GameManager::PopupManager()->PresentSpinWheel({});
  Wait(2);
  const auto upright = [](const char* when) {
    for (int field = 0; field < 6; ++field) {
      const auto amount = Find("Fields/Field" + std::to_string(field) + "/Amount");
      // A failed ASSERT leaves only this lambda, which has to return void for it. The test itself
      // goes on after the call.
      ASSERT_TRUE(amount) << when << ", field " << field;
      // Brings the angle into the range from -180 to 180, so that 359.8 counts as -0.2. A plain
      // modulo would leave 359.8 and fail a label that stands upright.
      const float turned = std::remainder(amount->Rotation(), 360.f);
      EXPECT_NEAR(turned, 0, 0.5f) << when << ", field " << field;
    }
  };
  upright("at rest");
  Tap("SpinButton");
  Wait(2.5f);
  upright("while it turns");
}

TEST_F(SpinWheel, AVideoSpinsGrantsAtOnceAndTapsWhileItTurnsChangeNothing) {
  test::AnalyticsCapture analytics;
  int spins = 0;
  GameManager::PopupManager()->PresentSpinWheel({engine::Owner::Program(), [&spins] { ++spins; }});
  EXPECT_TRUE(Player().IsInSpinWheel);
  Tap("Spin");
  // Stops as soon as the callback fires, so the next line sees the model while the wheel still
  // turns: the status is Waiting well before the win is announced.
  ASSERT_TRUE(driver::StepUntil([&spins] { return spins == 1; }, 5));
  EXPECT_EQ(Player().SpinWheel->CurrentStatus(), model::SpinWheel::Status::Waiting);
  Wait(0.5f);
  // A tap in the middle of the turn. The count, still 1 at the end of the turn, shows that it
  // started no second spin.
  driver::TapAt({270, 480});
  Until(StringExtensions::LocalizedString("spinning_w"), 1);
  Until("You won!", 10);
  EXPECT_EQ(spins, 1);

  Wait(2);
  Tap("CloseButton");
  Wait(1);
  EXPECT_FALSE(Player().IsInSpinWheel);
  // The popup was closed with the cross and nothing was doubled, so the event says false. The
  // doubling test gets true from the same field.
  EXPECT_THAT(analytics.Events(), testing::Contains(testing::HasSubstr("\"DoubleButton\":\"false\"")));
}

TEST_F(SpinWheel, ASecondVideoDoublesAGoldPrizeOnce) {
  // Comes before the popup is presented, since the seed has to be in place when the wheel draws.
  LandOnGold();
  test::AnalyticsCapture analytics;
  const int gold = Player().Gold;
  const int prize = Config::SpinWheelRewards[0][0].amount;
  GameManager::PopupManager()->PresentSpinWheel({});
  Tap("Spin");
  Until("You won!", 12);
  EXPECT_EQ(Player().Gold, gold + prize);
  // One button serves for the doubling and, later, for closing. Waiting for its label decides
  // which of the two the next tap does.
  Until("Double", 3);
  Tap("SpinButton");
  Until("Doubled!", 5);
  EXPECT_FALSE(Find("You won!")) << "the doubled prize's word stands on the ribbon in its place";
  // Doubling pays the same prize a second time. With a prize of 10 the player gains 10 at first
  // and 20 in all; the gold owned before is not doubled.
  EXPECT_EQ(Player().Gold, gold + 2 * prize);
  Until("OK", 3);
  Tap("SpinButton");
  Wait(1);
  EXPECT_FALSE(GameManager::PopupManager()->IsPopupOpen());
  // Read once more after the popup has closed, to show that OK pays nothing further.
  EXPECT_EQ(Player().Gold, gold + 2 * prize);
  EXPECT_THAT(analytics.Events(), testing::Contains(testing::HasSubstr("\"DoubleButton\":\"true\"")));
}

// The won panel ends under the tip that offers the doubling, and the doubled one under its prizes: no empty paper
// between what they show and their button. The cross stays away once the doubling video has played.
TEST_F(SpinWheel, TheWonAndDoubledPanelsEndUnderWhatTheyShow) {
  LandOnGold();
  GameManager::PopupManager()->PresentSpinWheel({});
  // The height of the content while it still shows the wheel. The same content has to be lower
  // once the prize is won.
  const float wheel = driver::ScreenBoxOf(Until("SpinWheelContent")).Size().y;
  Tap("Spin");
  Until("You won!", 12);
  Until("Double", 3);
  Wait(1);
  // The space from the lower edge of `above` to the upper edge of the button. Screen boxes grow
  // upwards, so min.y is the lower edge; an overlap gives a negative value.
  const auto gapOver = [](const engine::Object& above) {
    return driver::ScreenBoxOf(above).min.y - driver::ScreenBoxOf(Until("SpinButton")).max.y;
  };
  const engine::Object& tip = Until("Won/Tip");
  ASSERT_TRUE(driver::IsVisible(tip));
  // The tip's own height is the measure for both panels, so the limit grows and shrinks with the
  // screen. It is kept in a variable because the doubled panel is measured later.
  const float tipHeight = driver::ScreenBoxOf(tip).Size().y;
  EXPECT_LT(gapOver(tip), tipHeight) << "empty paper under the tip";
  EXPECT_LT(driver::ScreenBoxOf(Until("SpinWheelContent")).Size().y, wheel);
  EXPECT_TRUE(driver::IsVisible(Until("CloseButton")));

  Tap("SpinButton");
  Until("Doubled!", 5);
  Until("OK", 3);
  Wait(1);
  EXPECT_LT(gapOver(Until("Won/Prizes")), tipHeight) << "empty paper under the prizes";
  // The cross may be gone altogether or still exist unseen. Both pass, so the pointer is tested
  // before its visibility.
  const auto close = Find("CloseButton");
  EXPECT_FALSE(close && driver::IsVisible(*close)) << "closed by OK once the doubled prize is shown";
}

TEST(SpinWheelPrize, APrizeFillsOnlyTheViewsOfItsKind) {
  test::StartGame();
  // One presenter shows all the prizes in turn, so whatever an earlier prize left behind is still
  // there when the next one is checked.
  const auto prize =
      engine::Templates::Get("_WheelPrize").Instantiate(GameManager::MainCanvas()).Get<SpinWheelRewardPresenter>();
  const auto present = [&](RewardType type, auto fill) {
    model::Reward reward({.type = type, .amount = type == RewardType::Cards ? 9000 : 3});
    // Runs after the reward is built, so each call can add the card or set the amount before the
    // presenter reads them.
    fill(reward);
    prize->PresentSpinWheelReward(reward);
  };
  const auto sprite = [&](const char* path) {
    return prize->Host().Find(path)->Get<engine::Image>()->GetSprite().Name();
  };
  const auto title = [&](const char* path) { return prize->Host().Find(path)->Get<engine::Label>()->Text(); };
  const auto hero = GameManager::HeroWithID(5);
  const auto item = GameManager::ItemWithID(3);

  // The order matters. The item fills its view first, the hero must then leave that view alone,
  // and the chest at the end must leave the hero's.
  present(RewardType::Cards, [&](model::Reward& reward) { reward.card.item = item; });
  EXPECT_EQ(title("Item/Back/Title/Text"), StringExtensions::LocalizedString(item->name));
  present(RewardType::Cards, [&](model::Reward& reward) { reward.card.hero = hero; });
  EXPECT_EQ(title("Hero/Back/Title/Text"), StringExtensions::LocalizedString(hero->name));
  EXPECT_FALSE(prize->Host().Find("Picture")->IsActiveInHierarchy());
  EXPECT_TRUE(prize->Host().Find("Item/Back")->IsActiveInHierarchy()) << "the item's view keeps what it showed";
  EXPECT_EQ(title("Item/Back/Title/Text"), StringExtensions::LocalizedString(item->name));

  present(RewardType::Chest, [](model::Reward& reward) { reward.amount = 3; });
  EXPECT_TRUE(prize->Host().Find("Picture")->IsActiveInHierarchy());
  EXPECT_EQ(sprite("Picture"), "store-chest-0");
  EXPECT_EQ(sprite("Amount/Icon"), "store-chest-0");
  EXPECT_EQ(title("Amount/Text"), "x3");
  EXPECT_TRUE(prize->Host().Find("Hero/Back")->IsActiveInHierarchy())
      << "a prize without a card leaves the cards alone";
}

TEST(SpinWheelCards, TheWonCardIsShownAndGrantedOnEveryIsland) {
  constexpr int Sword = 1;
  // The chest's field: the draw that lands in the middle of its window
  const auto& firstRow = Config::SpinWheelRewards.front();
  const auto chest = std::ranges::find(firstRow, RewardType::Chest, &settings::SpinWheelReward::type);
  // Without a chest in the row, the index and the sum of weights below would mean nothing, so the
  // test stops here.
  ASSERT_NE(chest, firstRow.end());
  const int field = static_cast<int>(chest - firstRow.begin());
  int before = 0;
  // Adds up the weights ahead of the chest to find the lower edge of its window. With 20 and 16
  // ahead and a chest of 16, `before` is 36 and draws 37 to 51 land on the chest.
  for (auto slot = firstRow.begin(); slot != chest; ++slot) before += slot->prob;
  for (int island = 1; island <= Config::NumIslands; ++island) {
    // Adds the island's number to every failure reported in this round of the loop.
    SCOPED_TRACE(island);
    test::StartGame([island](model::Player& player) {
      // Wins all levels of the islands before this one. For island 1 the bound is 0, so nothing is
      // won.
      for (int id = 1; id <= Config::NumLevelPerIsland * (island - 1); ++id) {
        const auto level = model::Make<model::Level>();
        level->ID = id;
        level->Won = true;
        player.Progress[id] = level;
      }
      player.Island = island;
    });
    GameManager::AdManager()->ConfigureAds(false, true);
    // Heroes at their top level leave an item as the only card that a prize can raise
    for (const auto& hero : GameManager::Player()->Heroes) hero->Level = std::ssize(hero->Definition()->levels);
    // The sword has to be owned before the spin: its count is what the test watches, and the
    // heroes are already out of the running.
    const auto sword = GameManager::PlayerManager()->AddItemCard(GameManager::ItemWithID(Sword), 1);
    Wait(1);
    // The search comes after the game has started and settled, because any number drawn in between
    // would use up the seeded one.
    for (int seed = 1;; ++seed) {
      MersenneTwister::seed(seed);
      const int draw = MersenneTwister::generate_uniformi(0, 100);
      if (draw > before && draw < before + chest->prob) {
        MersenneTwister::seed(seed);
        break;
      }
    }

    GameManager::PopupManager()->PresentSpinWheel({});
    Wait(1);
    const std::string shown = Find("Fields/Field" + std::to_string(field) + "/Amount")->Get<engine::Label>()->Text();
    // Read before the spin, as the amount on the wheel is compared with the growth of the count
    // and not with its total.
    const int had = sword->CollectedCards;
    Tap("Spin");
    Until("You won!", 12);
    Wait(1);
    EXPECT_EQ("x" + std::to_string(sword->CollectedCards - had), shown);
    const auto name = Find("First/Item/Back/Title/Text");
    ASSERT_TRUE(name) << "the won tile shows the card";
    EXPECT_EQ(name->Get<engine::Label>()->Text(), StringExtensions::LocalizedString(sword->Definition()->name));
  }
}

}  // namespace
}  // namespace game
