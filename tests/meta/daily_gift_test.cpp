#include <functional>
#include <numeric>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/enum.h"
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "game_support/game_support.h"
#include "game_support/layout_checks.h"
#include "model/daily_login.h"
#include "model/level.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using RewardID = model::DailyLogin::RewardID;

/// A player with the first island won whose gifts were drawn before the second island opened.
class DailyGift : public testing::Test, public engine::Tracked {
 protected:
  void SetUp() override {
    test::StartGame([](model::Player& player) {
      for (int id = 1; id <= Config::NumLevelPerIsland; ++id) {
        const auto level = model::Make<model::Level>();
        level->ID = id;
        level->Won = level->ClaimedReward = true;
        player.Progress[id] = level;
      }
    });
    ASSERT_EQ(Manager().LastUnlockedIsland(), 1);
    Series().Reset(false);
    Manager().Save();
    Manager().UnlockNextIsland(0);
    ASSERT_EQ(Manager().LastUnlockedIsland(), 2);

    Manager().OnCardsAmountChanged.Listen(this, [this](model::Player&, int amount) { cards += amount; });
    Manager().OnChestOpening.Listen(this, [this] { ++chests; });
    driver::Wait(1);
  }

  static model::PlayerManager& Manager() { return *GameManager::PlayerManager(); }
  static model::Player& Player() { return *GameManager::Player(); }
  static model::DailyLogin& Series() { return *Player().DailyLogin; }

  /// What the player holds of the kind of gift: gold for coins, cards for card gifts, opened chests for chests.
  int Holding(RewardID kind) const {
    switch (kind) {
      case RewardID::Coins: return Player().Gold;
      case RewardID::Gems: return Player().Diamonds;
      case RewardID::Cards:
      case RewardID::Cards2x: return cards;
      case RewardID::Pouch:
      case RewardID::Chest: return chests;
      case RewardID::Booster:
        return std::accumulate(Player().Boosters.begin(), Player().Boosters.end(), 0,
                               [](int sum, const auto& entry) { return sum + entry.second; });
      case RewardID::Keys: break;
    }
    return 0;
  }

  int cards = 0;
  int chests = 0;
};

TEST_F(DailyGift, EveryBoxGrantsWhatItShows) {
  for (int number = 0; number < model::DailyLogin::NumGifts; ++number) {
    Series().NextGiftDate = engine::Clock::UtcNow().AddSeconds(-1);
    const RewardID kind = Series().Rewards.at(number)->reward;
    const int before = Holding(kind);
    driver::Tap("DailyLogin");
    int box = 0;
    while (Series().IsGiftOpen(box)) ++box;
    const std::string cell = "Gift" + std::to_string(box + 1);
    driver::Tap(cell);
    ASSERT_TRUE(driver::StepUntil([&] { return Series().GetNextIndex() != number; }, 5)) << number;

    const std::string shown = driver::Find(cell)->Find("Amount")->Get<engine::Label>()->Text();
    EXPECT_EQ(shown, "x" + std::to_string(Holding(kind) - before)) << engine::EnumName(kind);
    GameManager::PopupManager()->DismissAllPopups();
    driver::Wait(1);
  }
}

// Once today's gift is taken the others show through their boxes: the tooth and the tick stand in the corners, clear
// of every gift's picture.
TEST_F(DailyGift, TheCornersMarksLieOffTheGiftsPictures) {
  Series().NextGiftDate = engine::Clock::UtcNow().AddSeconds(-1);
  driver::Tap("DailyLogin");
  driver::Tap("Gift5");
  driver::Wait(4);
  for (int gift = 1; gift <= model::DailyLogin::NumGifts; ++gift) {
    const auto cell = driver::Find("Gift" + std::to_string(gift));
    ASSERT_TRUE(cell) << gift;
    std::vector<const engine::Object*> parts{cell->Find("Reward").Get()};
    for (const char* mark : {"Tooth", "Claimed"}) {
      if (driver::IsVisible(*cell->Find(mark))) parts.push_back(cell->Find(mark).Get());
    }
    EXPECT_GE(parts.size(), 2u) << gift;
    EXPECT_THAT(test::CutOrOverlapping(parts), testing::IsEmpty()) << gift;
  }
}

/// Each way of closing the popup once its gift is open, as a player does, a while after it opened.
struct Closing {
  const char* name;
  std::function<void()> close;
};

TEST_F(DailyGift, AfterItsGiftThePopupClosesEveryWayAndTheTopBarShowsTheGoldItGave) {
  const std::vector<Closing> closings{
      {"a tap beside it", [] { driver::TapAt({20, 480}); }},
      {"the back key", [] { driver::PressKey(engine::Key::Escape); }},
      {"its close button", [] { driver::Tap("CloseButton"); }},
  };
  for (const auto& [name, close] : closings) {
    // A new series whose gifts before the coins were opened on earlier days, so that the top bar has gold to show.
    Series().Reset(false);
    for (int number = 0; Series().Rewards.at(number)->reward != RewardID::Coins; ++number) {
      Series().NextGiftDate = engine::Clock::UtcNow().AddSeconds(-1);
      Series().OpenNextGift(number);
    }
    Series().NextGiftDate = engine::Clock::UtcNow().AddSeconds(-1);
    GameManager::PopupManager()->DismissAllPopups();
    driver::Wait(1);
    const int gold = Player().Gold;
    driver::Tap("DailyLogin");
    int box = 0;
    while (Series().IsGiftOpen(box)) ++box;
    driver::Tap("Gift" + std::to_string(box + 1));
    ASSERT_TRUE(driver::StepUntil([&] { return Player().Gold > gold; }, 5)) << name;
    driver::Wait(4);
    EXPECT_EQ(driver::Find("TopBar/Gold/Text")->Get<engine::Label>()->Text(), std::to_string(Player().Gold)) << name;

    driver::Wait(10);
    ASSERT_TRUE(GameManager::PopupManager()->IsPopupOpen()) << name;
    close();
    driver::Wait(1);
    EXPECT_FALSE(GameManager::PopupManager()->IsPopupOpen()) << "closed by " << name;
    EXPECT_EQ(driver::Find("TopBar/Gold/Text")->Get<engine::Label>()->Text(), std::to_string(Player().Gold)) << name;
    GameManager::PopupManager()->DismissAllPopups();
    driver::Wait(1);
  }
}

}  // namespace
}  // namespace game
