/*
 * Checks the popups that reveal a card, a special stone or a purchase, from their opening
 * animation to the tap that closes them. Tests present a popup, step time until its content view
 * reports that touches are enabled or the animation has finished, and then inspect objects found
 * by path. The card and stone tests tap the middle of the screen, and a counter records how often
 * the card's closing action has run. The dragon and headline tests go further and measure what is
 * drawn, turning picture pixels or text bounds into the units of the window they must fit. Those
 * two set the screen size before the common set-up runs.
 */
#include "engine/assets/content.h"
#include "engine/core/time.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/config/config.h"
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
  // Counts calls rather than noting that one happened, so a test can tell "not yet" from "once"
  // and from "twice".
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

// Walks through three phases of one reveal: a tap at 1.8 seconds changes nothing, a tap once
// touches are enabled raises the time scale to 10, and a tap after the end closes the popup. The
// scale has to be back at 1 when the animation finishes, because it is global and would otherwise
// speed up whatever runs next.
TEST_F(RewardPopups, ACardRevealIgnoresEarlyTapsSpeedsUpOnLaterOnesAndClosesOnceDone) {
  const auto popup = Popups().PresentCardDiscoveredPopup(AHero(), Heard());
  const auto card = popup->ContentView->Get<CardDiscoveredPopupContentView>();
  Wait(1.8f);
  TapScreen();
  EXPECT_EQ(Time::Scale(), 1) << "before the card has turned";

  // Asserted rather than expected, since a tap sent before touches are enabled would be ignored
  // and the checks below would mean nothing.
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
  // One false result covers both objects: if either the hero or the item were active, the
  // expression would be true.
  EXPECT_FALSE(content.Find("Hero")->IsActive() || content.Find("Item")->IsActive());

  const auto item = std::make_shared<model::Item>(GameManager::ItemWithID(3));
  Popups().DismissAllPopups();
  const auto itemPopup = Popups().PresentCardDiscoveredPopup(item, OnIsland3(), Heard());
  Wait(6);
  EXPECT_FLOAT_EQ(itemPopup->ContentView->Find("Item")->LocalScale().x, 1);
  EXPECT_FALSE(itemPopup->ContentView->Find("Lines/Discovered")->IsActive());
  // The first popup was dismissed by the manager and the second is still open, so neither may have
  // run its action.
  EXPECT_EQ(dismissed, 0) << "only the closing tap lets the caller go on";
}

/// Where a sprite's picture is drawn, as shares of its width and height from its top left.
Box FigureIn(const Sprite& sprite) {
  const Data entry = Content::Section("sprites").Find(sprite.Name());
  const std::optional<Picture> page = Picture::Decode(Content::ReadFile(entry["texture"].Text()));
  if (!page) throw std::runtime_error("the page of " + sprite.Name() + " does not decode");
  const auto& rect = entry["rect"].Items();
  const int width = rect[2].Int();
  const int height = rect[3].Int();
  // Starts inside out so that the first visible pixel sets all four sides. A sprite without such a
  // pixel stays inside out, and its negative width then fails the caller's 75 percent check.
  Box drawn{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Pixels with an alpha of 24 or less are left out, so a faint fringe does not widen the
      // figure.
      if (page->At(rect[0].Int() + x, rect[1].Int() + y).a <= 24) continue;
      drawn.min = {std::min(drawn.min.x, static_cast<float>(x)), std::min(drawn.min.y, static_cast<float>(y))};
      // The far edge of a pixel is one past its index, hence the added 1: a figure that fills the
      // sprite ends at a share of exactly 1.
      drawn.max = {std::max(drawn.max.x, x + 1.f), std::max(drawn.max.y, y + 1.f)};
    }
  }
  const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
  return {drawn.min / size, drawn.max / size};
}

/// A dragon's card, on a screen of each width.
class DragonCards : public RewardPopups, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    // Has to come before the base set-up, so that what it builds already meets this width.
    engine::Screen::SetSize(GetParam(), 960);
    RewardPopups::SetUp();
  }
};

// The card that a boss's win turns shows its dragon whole, head to tail, in the middle of its window, whatever the
// dragon's body and build.
TEST_P(DragonCards, EachDragonStandsWholeInTheMiddleOfItsCard) {
  for (int island = 1; island <= Config::NumIslands; ++island) {
    const int dragon = Config::FirstDragonID + island - 1;
    const auto monster = std::make_shared<model::Monster>(GameManager::MonsterWithID(dragon));
    LevelInfo lair;
    // Island 1 gives level 8 and island 3 gives level 24.
    lair.levelID = island * 8;
    const auto popup = Popups().PresentCardDiscoveredPopup(monster, lair, Heard());
    const auto content = popup->ContentView->Get<CardDiscoveredPopupContentView>();
    ASSERT_TRUE(StepUntil([&] { return content->AnimationFinished(); }, 8)) << dragon;

    const Object& portrait = *popup->ContentView->Find("Monster/Back/Portrait");
    const Image& image = *portrait.Get<Image>();
    ASSERT_TRUE(image.ShownSprite()) << dragon;
    // The figure as the image lays it in the window, local units upwards.
    const Box share = FigureIn(image.ShownSprite());
    const Box drawn = image.DrawnBox();
    // Shares count downwards from the top while local units count upwards, so the largest vertical
    // share gives the lower edge. With an image drawn from -50 to 50 and shares of 0.1 to 0.8, the
    // figure reaches from 50 - 80 = -30 up to 50 - 10 = 40.
    const Box figure{{drawn.min.x + share.min.x * drawn.Size().x, drawn.max.y - share.max.y * drawn.Size().y},
                     {drawn.min.x + share.max.x * drawn.Size().x, drawn.max.y - share.min.y * drawn.Size().y}};
    const Box window = portrait.Rect().LocalBox();
    // In a window 200 wide this leaves 4 units free on each side, lets the middle be off by 8, and
    // asks for a figure at least 150 wide.
    const Vec2 room = window.Size() * 0.02f;
    const std::string what = image.ShownSprite().Name();
    EXPECT_GE(figure.min.x, window.min.x + room.x) << what << " is cut on the left";
    EXPECT_LE(figure.max.x, window.max.x - room.x) << what << " is cut on the right";
    EXPECT_GE(figure.min.y, window.min.y + room.y) << what << " is cut at the bottom";
    EXPECT_LE(figure.max.y, window.max.y - room.y) << what << " is cut at the top";
    const Vec2 off = (figure.min + figure.max) / 2.f - (window.min + window.max) / 2.f;
    EXPECT_LE(std::abs(off.x), window.Size().x * 0.04f) << what << " stands off the middle";
    EXPECT_LE(std::abs(off.y), window.Size().y * 0.04f) << what << " stands off the middle";
    // Most of the window's width is dragon: not a small figure lost in the dark.
    EXPECT_GE(figure.Size().x, window.Size().x * 0.75f) << what;
    Popups().DismissAllPopups();
    Step();
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, DragonCards, testing::Values(440, 540, 720));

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
  // Screen pixels for each world unit, taken from the headline's own box. If that box covers 400
  // pixels from 20 on and is 4 units wide, the scale is 100, and text that starts 0.2 units inside
  // it begins at pixel 20 + 20 = 40. The text is measured instead of the box because the box may
  // be wider than the words.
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
  // The tap after one second had to leave the popup open. From here the wait ends as soon as
  // touches count, so the next tap is the one that closes.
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
    // Three amounts meet two sprites, so "+3" has no picture and must get no row.
    const auto popup =
        Popups().PresentPurchaseSuccessfulPopup("shop_extra_heart", {"+1", "+500", "+3"}, sprites, Record());
    Step();
    const auto row = driver::Find("+500")->Parent();
    EXPECT_EQ(row->Find("Icon")->Get<Image>()->GetSprite(), sprites[1]);
    // The rows stand in their order between the title and the name of what was bought.
    EXPECT_EQ(driver::Find("+1")->Parent()->SiblingIndex(), 1);
    EXPECT_EQ(row->SiblingIndex(), 2);
    // The description follows directly after the two rows, which also shows that no empty third
    // row was left between them.
    EXPECT_EQ(popup->ContentView->Find("Description")->SiblingIndex(), 3);
    EXPECT_FALSE(driver::Find("+3"));
    CloseBy(way);
    EXPECT_THAT(answers, ElementsAre(expected)) << way;
  }
}

}  // namespace
}  // namespace test
