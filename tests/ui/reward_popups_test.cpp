#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/content/level_info.h"
#include "foundation/text/string_extensions.h"
#include "model/item.h"
#include "model/monster.h"
#include "popup_test.h"
#include "ui/popups/rewards/card_discovered_popup_content_view.h"
#include "ui/popups/rewards/special_unlock_content_view.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

class RewardPopups : public PopupTest {
 protected:
  PopupManager::Action Heard() {
    return {Popups(), [this] { ++dismissed; }};
  }

  static model::Shared<model::Hero> AHero() { return Player().OwnedHeroWithIdentifier(1); }

  /// A level of the third island.
  static LevelInfo OnIsland3() {
    LevelInfo level;
    level.levelID = 17;
    return level;
  }

  /// Taps anywhere, and lets the tap be seen.
  static void TapScreen() {
    driver::TapAt({270, 480});
    Step();
  }

  int dismissed = 0;
};

TEST_F(RewardPopups, ACardRevealIgnoresEarlyTapsSpeedsUpOnLaterOnesAndClosesOnceDone) {
  const auto popup = Popups().PresentCardDiscoveredPopup(AHero(), Heard());
  const auto card = popup->ContentView->Get<CardDiscoveredPopupContentView>();
  Wait(1.8f);
  TapScreen();
  EXPECT_EQ(Time::Scale(), 1) << "before the card has turned";

  ASSERT_TRUE(StepUntil([&] { return card->TouchEnabled(); }, 0.5f));
  TapScreen();
  EXPECT_EQ(Time::Scale(), 10);
  ASSERT_TRUE(StepUntil([&] { return card->AnimationFinished(); }, 0.5f)) << "ten times faster";
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(dismissed, 0);
  EXPECT_EQ(popup->ContentView->Find("Special")->Get<CanvasGroup>()->Alpha(), 1) << "a hero shows its stone";
  EXPECT_FALSE(popup->ContentView->Find("Where/Arrow")->IsActive());
  Wait(0.3f);

  TapScreen();
  EXPECT_EQ(dismissed, 1);
  EXPECT_FALSE(popup);
}

TEST_F(RewardPopups, AMonsterCardIsLargerAndTellsWhereItWasFound) {
  const auto monster = std::make_shared<model::Monster>(GameManager::MonsterWithID(500));
  const auto popup = Popups().PresentCardDiscoveredPopup(monster, OnIsland3(), Heard());
  Wait(6);
  const Object& content = *popup->ContentView;
  EXPECT_FLOAT_EQ(content.Find("Monster")->LocalScale().x, 1.5f);
  EXPECT_EQ(content.Find("Lines/Discovered")->Get<Label>()->Text(),
            StringExtensions::LocalizedFormat("discovered_area_x", StringExtensions::LocalizedString("island_3")));
  EXPECT_TRUE(content.Find("Where/Arrow")->IsActive());
  EXPECT_FALSE(content.Find("Hero")->IsActive() || content.Find("Item")->IsActive());

  const auto item = std::make_shared<model::Item>(GameManager::ItemWithID(3));
  Popups().DismissAllPopups();
  const auto itemPopup = Popups().PresentCardDiscoveredPopup(item, OnIsland3(), Heard());
  Wait(6);
  EXPECT_FLOAT_EQ(itemPopup->ContentView->Find("Item")->LocalScale().x, 1);
  EXPECT_FALSE(itemPopup->ContentView->Find("Lines/Discovered")->IsActive());
  EXPECT_EQ(dismissed, 0) << "only the closing tap lets the caller go on";
}

/// The rewards on a phone of 9:19.5, whose canvas is narrower than the laid-out width.
class RewardPopupsOnAPhone : public RewardPopups {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(440, 960);
    RewardPopups::SetUp();
  }
};

TEST_F(RewardPopupsOnAPhone, TheLongestHeadlineKeepsClearOfTheSides) {
  const auto popup = Popups().PresentSpecialUnlockedPopup(AHero());
  const auto content = popup->ContentView->Get<SpecialUnlockContentView>();
  ASSERT_TRUE(StepUntil([&] { return content->TouchEnabled(); }, 3)) << "the stone has grown in";
  const Object& headline = driver::Until("SpecialUnlockContent/Headline");
  const Label& label = *headline.Get<Label>();
  const Box text{headline.ToWorld(label.TextBounds().min), headline.ToWorld(label.TextBounds().max)};
  const Box onScreen = driver::ScreenBoxOf(headline);
  const float scale = onScreen.Size().x / headline.Rect().WorldBox().Size().x;
  const float left = onScreen.min.x + (text.min.x - headline.Rect().WorldBox().min.x) * scale;
  const float right = onScreen.min.x + (text.max.x - headline.Rect().WorldBox().min.x) * scale;
  EXPECT_GT(left, 12) << label.Text();
  EXPECT_LT(right, 440 - 12) << label.Text();
  EXPECT_THAT(driver::Breaches(), IsEmpty()) << "nor is it set too small";
}

TEST_F(RewardPopups, ASpecialStoneClosesOnTheTapAfterItsStoneIsShown) {
  const auto popup = Popups().PresentSpecialUnlockedPopup(AHero());
  const auto content = popup->ContentView->Get<SpecialUnlockContentView>();
  Wait(1);
  TapScreen();
  EXPECT_TRUE(popup);
  ASSERT_TRUE(StepUntil([&] { return content->TouchEnabled(); }, 2));
  TapScreen();
  Step();
  EXPECT_FALSE(popup);
}

TEST_F(RewardPopups, APurchaseShowsARowForEachAmountWithAPictureAndAnswersOnce) {
  const std::vector<Sprite> sprites{Sprite::Named("icon-heart"), Sprite::Named("icon-gem")};
  for (const auto& [way, expected] :
       std::vector<std::pair<std::string, bool>>{{"OkButton", true}, {"outside", false}, {"CloseButton", false}}) {
    answers.clear();
    const auto popup =
        Popups().PresentPurchaseSuccessfulPopup("shop_extra_heart", {"+1", "+500", "+3"}, sprites, Record());
    Step();
    const auto row = driver::Find("+500")->Parent();
    EXPECT_EQ(row->Find("Icon")->Get<Image>()->GetSprite(), sprites[1]);
    // The rows stand in their order between the title and the name of what was bought.
    EXPECT_EQ(driver::Find("+1")->Parent()->SiblingIndex(), 1);
    EXPECT_EQ(row->SiblingIndex(), 2);
    EXPECT_EQ(popup->ContentView->Find("Description")->SiblingIndex(), 3);
    EXPECT_FALSE(driver::Find("+3"));
    CloseBy(way);
    EXPECT_THAT(answers, ElementsAre(expected)) << way;
  }
}

}  // namespace
}  // namespace test
