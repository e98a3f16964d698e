/*
 * Tests the daily gifts popup against the player's real gift series: which box a gift comes out
 * of, when one may be opened, and what the cells, marks and teeth show. The fixture resets the
 * series, and tests move its dates around the current time to make a gift due or not before they
 * present the popup. Gifts open in a fixed order while the boxes are the player's choice, so the
 * popup keeps an order of gifts by box, and many checks compare that order before and after a tap.
 * Waits of about 3 s let an opening play to its end.
 */
#include "engine/core/clock.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "foundation/core/utils.h"
#include "foundation/text/string_extensions.h"
#include "meta/daily/daily_reward_viewer.h"
#include "model/daily_login.h"
#include "popup_test.h"
#include "ui/popups/daily/daily_login_popup_content_view.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class DailyLoginPopup : public PopupTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, as the series belongs to the player.
    PopupTest::SetUp();
    Series().Reset(false);
  }

  static model::DailyLogin& Series() { return *Player().DailyLogin; }

  /// Opens the first gift in the first box, and lets the next one be due.
  static void OpenFirstGift() {
    Series().OpenNextGift(0);
    // Set after the gift is opened, so that this date is the one that stands.
    Series().NextGiftDate = Clock::UtcNow().AddSeconds(-1);
  }

  DailyLoginPopupContentView& Present() {
    // The popup is kept in the fixture; the returned content belongs to it and must not be used
    // once the popup is dismissed.
    popup = Popups().PresentDailyLoginPopup();
    Wait(0.5f);
    return *popup->ContentView->Get<DailyLoginPopupContentView>();
  }

  static std::string TextOf(const DailyLoginPopupContentView& content, const std::string& label) {
    return content.Host().Find(label)->Get<Label>()->Text();
  }

  PopupManager::Popup popup;
};

TEST_F(DailyLoginPopup, ATapBeforeTheGiftIsDueOnlySaysHowLongToWait) {
  OpenFirstGift();
  // Replaces the due date from OpenFirstGift with one an hour ahead.
  Series().NextGiftDate = Clock::UtcNow().AddSeconds(3600);
  const auto& content = Present();
  const auto order = content.IndexOrder();
  driver::Tap("Gift4");
  Step();
  EXPECT_EQ(content.IndexOrder(), order);
  EXPECT_EQ(Series().GetNextIndex(), 1);
  EXPECT_TRUE(driver::Find(StringExtensions::LocalizedFormat(
      "daily_gift_wait", Utils::FormatCountdownFullTime(Series().SecondsTillOpening()))));
}

TEST_F(DailyLoginPopup, TheTappedBoxHoldsTheNextGiftAndOnlyOneOpensAtATime) {
  OpenFirstGift();
  auto& content = Present();
  const auto before = content.IndexOrder();
  EXPECT_EQ(before[0], 0) << "an open box keeps its gift";
  // The box that would have held gift 1 swaps with the tapped one. If the order was 0 2 1 4 3 5,
  // the holder is index 2, and tapping Gift5 gives 0 2 3 4 1 5. Should box 5 hold gift 1 already,
  // nothing moves and the checks still fit.
  const auto holder = std::ranges::find(before, 1) - before.begin();
  driver::Tap("Gift5");
  Wait(3);
  const auto after = content.IndexOrder();
  EXPECT_EQ(after[4], 1);
  EXPECT_EQ(after[holder], before[4]);
  EXPECT_EQ(Series().GetNextIndex(), 2);
  EXPECT_TRUE(Series().IsGiftOpen(4));

  // Makes the next gift due, so that the date cannot be the reason for the refusal.
  Series().NextGiftDate = Clock::UtcNow().AddSeconds(-1);
  // Gifts 0 and 1 are open by now, so the first box with a higher number is a closed one.
  const auto closed = std::ranges::find_if(after, [](auto gift) { return gift >= 2; }) - after.begin();
  content.OnRewardTap(static_cast<int>(closed));
  Wait(3);
  EXPECT_EQ(Series().GetNextIndex(), 2) << "one gift each time the popup is shown";
}

TEST_F(DailyLoginPopup, TheDeadlineShowsOnceABoxIsOpen) {
  EXPECT_EQ(TextOf(Present(), "Deadline"), "");
  Popups().DismissAllPopups();
  OpenFirstGift();
  // Already past, so the label tells of the restart instead of counting down.
  Series().DeadlineDate = Clock::UtcNow().AddSeconds(-10);
  EXPECT_EQ(TextOf(Present(), "Deadline"), StringExtensions::LocalizedString("restarts_next"));
}

// Which boxes wear the "Today" mark, as "+" and "-" in box order, and whether the popup asks for a box.
std::string TodayMarks() {
  // Six boxes give six signs. Only the third marked reads "--+---", and " asks" is added while the
  // prompt is visible.
  std::string marks;
  for (int box = 1; box <= model::DailyLogin::NumGifts; ++box)
    marks += driver::Find("Gift" + std::to_string(box))->Find("Today")->IsActiveInHierarchy() ? "+" : "-";
  const auto prompt = driver::Find("TimeLeft/Today");
  return marks + (prompt && prompt->IsActiveInHierarchy() ? " asks" : "");
}

TEST_F(DailyLoginPopup, TodaysGiftIsAskedForWhileItWaitsAndMarkedInItsBoxUntilTheNextIsDue) {
  OpenFirstGift();
  Present();
  EXPECT_EQ(TodayMarks(), "------ asks") << "yesterday's gift is not today's";
  driver::Tap("Gift3");
  Wait(3);
  EXPECT_EQ(TodayMarks(), "--+---");
  Popups().DismissAllPopups();
  Wait(1);

  Present();
  EXPECT_EQ(TodayMarks(), "--+---") << "shown again the same day";
  // The date passes while the popup is open; it has to notice by itself within the 1.5 s and take
  // the mark off box 3.
  Series().NextGiftDate = Clock::UtcNow().AddSeconds(-1);
  Wait(1.5f);
  EXPECT_EQ(TodayMarks(), "------ asks") << "the next day's gift came while the popup was open";
}

TEST_F(DailyLoginPopup, ABoxedBoosterReadsAsAPackAndATeethMarkShowsOnlyOnceOpenedOrPeekedAt) {
  Present();
  auto& cell = *driver::Find("Gift1")->Get<DailyRewardViewer>();
  const auto part = [&](const char* name) { return cell.Host().Find(name)->Get<Image>(); };
  // An image may be enabled but faded out entirely, so both are needed to call it visible.
  const auto shown = [&](const char* name) { return part(name)->Enabled() && part(name)->Alpha() > 0; };
  const auto booster = model::Make<model::DailyLogin::Reward>(model::DailyLogin::RewardID::Booster, true);
  booster->boosterID = 1;

  cell.Present(booster, false);
  EXPECT_EQ(part("Reward")->GetSprite().Name(), model::DailyLogin::DEFAULT_BOOSTER_ICON);
  EXPECT_EQ(part("Reward")->Rect().Size(), Vec2(110));
  EXPECT_FALSE(shown("Tooth"));
  cell.Peek();
  Wait(2.5f);
  EXPECT_TRUE(shown("Tooth") && shown("Tooth/Question"));

  // Presenting the closed gift again clears what the peek left, so that the question mark's
  // absence after Collect is not judged on old state.
  cell.Present(booster, false);
  cell.Collect(booster, nullptr);
  Wait(1);
  EXPECT_EQ(part("Reward")->GetSprite().Name(), booster->GetSpriteID());
  EXPECT_EQ(part("Reward")->Rect().Size(), Vec2(85));
  EXPECT_TRUE(shown("Tooth"));
  EXPECT_FALSE(shown("Tooth/Question"));
  cell.Peek();
  Wait(2.5f);
  EXPECT_FALSE(shown("Tooth/Question")) << "an open gift has nothing to peek at";

  const auto coins = model::Make<model::DailyLogin::Reward>(model::DailyLogin::RewardID::Coins, false);
  cell.Present(coins, true);
  EXPECT_EQ(part("Reward")->Rect().Size(), Vec2(72));
  EXPECT_FALSE(shown("Tooth"));
}

// A gift with a tooth: its tooth of the prize first lies on the cell's own tooth, then flies home to the prize.
TEST_F(DailyLoginPopup, ATapsToothFirstLiesOnTheCellsToothThenFliesHome) {
  // Finds the first gift that brings a tooth. The checked access throws if the series has none, so
  // the search cannot run past the end.
  int toothed = 0;
  while (!Series().Rewards.at(toothed)->hasTeeth) ++toothed;
  // Opens the gifts before it, each in the box of its own number, and makes the next one due. With
  // the toothed gift at 2, boxes 0 and 1 are used up, and the last box, tapped below, is still
  // closed.
  for (int gift = 0; gift < toothed; ++gift) {
    Series().OpenNextGift(gift);
    Series().NextGiftDate = Clock::UtcNow().AddSeconds(-1);
  }
  const int teeth = Series().TeethCollected;
  Present();
  const std::string box = "Gift" + std::to_string(model::DailyLogin::NumGifts);
  // Names count from 1, so with no teeth collected the next to arrive is Tooth1.
  const Object& prizeTooth = *driver::Find("Prize/Teeth/Tooth" + std::to_string(teeth + 1) + "/Tooth");
  // Measured before the tap, because the flight moves this very object.
  const Vec2 home = prizeTooth.Rect().WorldBox().Center();
  driver::Tap(box);
  Wait(0.35f);
  const Box cellTooth = driver::Find(box)->Find("Tooth")->Rect().WorldBox();
  const Box flying = prizeTooth.Rect().WorldBox();
  // With both corners inside, the whole rectangle is inside.
  EXPECT_TRUE(cellTooth.Contains(flying.min) && cellTooth.Contains(flying.max))
      << "the tooth pokes out of the cell's corner";
  Wait(3);
  EXPECT_LT(Length(prizeTooth.Rect().WorldBox().Center() - home), 0.5f);
}

}  // namespace
}  // namespace test
