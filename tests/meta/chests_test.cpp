/*
 * Plays the popup that opens a chest and the one that describes a chest in a running game, finding
 * objects by path or by the words they show. The opening tests build a ChestOpenResult by hand,
 * present it through the fixture's Open, and tap from card to card to the summary while dismissed
 * counts the closings. Cards and amounts arrive by animation, so a test waits for a text before it
 * reads or taps. The information tests give a ChestProduct bonus ranges and check the texts, then
 * measure the layout at several screen widths.
 */
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/label.h"
#include "foundation/content/definitions.h"
#include "game_support/game_support.h"
#include "game_support/layout_checks.h"
#include "model/hero.h"
#include "model/item.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "services/ads/ads_manager.h"
#include "store/products/chest_product.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using driver::Find;
using driver::Step;
using driver::Tap;
using driver::TapAt;
using driver::Until;
using driver::Wait;
using model::CardPick;

class ChestPopup : public testing::Test {
 protected:
  void SetUp() override { test::StartGame(); }

  static PopupManager& Popups() { return *GameManager::PopupManager(); }
  static model::Player& Player() { return *GameManager::Player(); }

  /// Grants the cards first, as the rules do.
  CardPick Pick(int hero, int amount) const {
    // Changes the player's record although the method is const, so building a result already moves
    // the hero's card count.
    manager().AddHeroCard(GameManager::HeroWithID(hero), amount);
    // A hero's card fills the first of the two places and leaves the item's null. An item's card
    // does the reverse.
    return {CardPick::CardType::Hero, amount, {GameManager::HeroWithID(hero), nullptr}};
  }

  // The handler is set before a frame runs, so even the earliest closing is counted. It writes to
  // the fixture's counter, which adds up over the popups that one test opens.
  PopupManager::Popup Open(const model::ChestOpenResult& result, bool onlyCards = false, bool fromWin = false) {
    const auto popup = Popups().PresentOpenChestPopup(GameManager::ChestWithID(2001), result, onlyCards, fromWin);
    popup->SetOnDismiss({popup, [this] { ++dismissed; }});
    return popup;
  }

  // The step lets the popup act on the tap before the test looks again.
  static void TapScreen() {
    TapAt({270, 700});
    Step();
  }

  // Does not wait, so the object has to be on the screen already: call Until first.
  static std::string Text(std::string_view name) { return Find(name)->Get<engine::Label>()->Text(); }

  model::PlayerManager& manager() const { return *GameManager::PlayerManager(); }
  int dismissed = 0;
};

TEST_F(ChestPopup, ShowsEachCardUpToTheFirstEmptyPickThenTheSummaryAndClosesOnTheNextTap) {
  model::ChestOpenResult result;
  // The third pick is empty. The cards shown one by one end before it, so the counter goes from 1
  // to 0, while the summary still has the cards of picks one, two and four.
  result.picks = {Pick(1, 40), Pick(2, 3), {}, Pick(3, 2)};
  // Equal amounts mean that no bonus was applied.
  result.gold = result.baseGold = 60;
  Open(result);

  Until("40x", 5);
  // Pick has granted the 40 cards by now, so the progress text must match the count that includes
  // them.
  const auto hero = Player().OwnedHeroWithIdentifier(1);
  EXPECT_EQ(Text("Chest/Count/Text"), "1");
  EXPECT_EQ(Text("NextLevel/Text"),
            std::to_string(hero->CollectedCards) + "/" + std::to_string(hero->RequiredCardsForNextLevel()));

  // Lets the card finish coming, as a press before that speeds it up.
  Wait(0.5f);
  TapScreen();
  Until("3x", 5);
  EXPECT_EQ(Text("Chest/Count/Text"), "0");
  Wait(0.5f);
  TapScreen();
  Until("+60", 5);
  EXPECT_EQ(Find("Summary")->ChildCount(), 3) << "the empty pick has no card, and the one after it has";
  EXPECT_FALSE(Find("Rewards/Gems"));
  EXPECT_FALSE(Find("DoubleCoins")) << "only a win's chest doubles";

  Wait(1.1f);
  TapScreen();
  TapScreen();
  Step();
  EXPECT_EQ(dismissed, 1);
  EXPECT_FALSE(Popups().IsPopupOpen());
}

TEST_F(ChestPopup, EachCardShowsItsOwnKindAndTheSummaryShowsAnItemsCardAsWellAsAHeros) {
  model::ChestOpenResult result;
  const auto sword = GameManager::ItemWithID(1);
  // Pick serves heroes only, so the item's cards are granted by hand.
  manager().AddItemCard(sword, 2);
  result.picks = {Pick(1, 4), {CardPick::CardType::Item, 2, {nullptr, sword}}};
  result.gold = result.baseGold = 30;
  Open(result);
  for (const bool hero : {true, false}) {
    // The amounts differ, 4 and 2, so the text tells which of the two cards has arrived.
    Until(hero ? "4x" : "2x", 5);
    EXPECT_EQ(bool(Find("Card/Hero/Back")), hero);
    EXPECT_EQ(bool(Find("Card/Item/Back")), !hero);
    Wait(0.5f);
    TapScreen();
  }
  Until("+30", 5);
  const engine::Object& summary = *Find("Summary");
  ASSERT_EQ(summary.ChildCount(), 2);
  // The summary's card holds both kinds of face and Object::Find returns hidden ones too, so the
  // test has to ask whether a face is active.
  EXPECT_TRUE(summary.Child(0).Find("Hero/Back")->IsActiveInHierarchy());
  EXPECT_FALSE(summary.Child(0).Find("Item/Back")->IsActiveInHierarchy());
  EXPECT_TRUE(summary.Child(1).Find("Item/Back")->IsActiveInHierarchy()) << "the item's card is shown";
  EXPECT_FALSE(summary.Child(1).Find("Hero/Back")->IsActiveInHierarchy());
}

TEST_F(ChestPopup, APressWhileACardComesPlaysTenTimesFaster) {
  model::ChestOpenResult result;
  result.picks = {Pick(1, 15)};
  Open(result);
  Wait(0.5f);
  // Held down and not tapped, so that the speed can be read while the press lasts.
  driver::Press({270, 700});
  Step();
  EXPECT_EQ(engine::Time::Scale(), 10);
  driver::Release();
  Until("15x", 5);
  Step();
  // The normal speed has to come back with the card, or the rest of the game would run ten times
  // too fast.
  EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(ChestPopup, CardsAloneHideTheChestKeepTheirCountAndCloseWithoutASummary) {
  model::ChestOpenResult result;
  result.picks = {Pick(2, 3), Pick(3, 2)};
  // The result does hold gold, so the missing "+50" further down shows that the summary was left
  // out and not merely empty.
  result.gold = 50;
  Open(result, true);
  Until("3x", 5);
  EXPECT_FALSE(Find("Chest/Box"));
  // The count of cards to come stays, beside a deck that stands for the chest and clear of it and of the card.
  ASSERT_TRUE(Find("Chest/Count"));
  EXPECT_EQ(Text("Chest/Count/Text"), "1");
  const auto deck = Find("Chest/Deck");
  ASSERT_TRUE(deck);
  EXPECT_THAT(test::CutOrOverlapping({&*deck, &*Find("Chest/Count"), &*Find("NextLevel")}), testing::IsEmpty());
  Wait(0.6f);
  TapScreen();
  Until("2x", 5);
  EXPECT_EQ(Text("Chest/Count/Text"), "0");
  Wait(0.6f);
  TapScreen();
  Wait(1);
  EXPECT_FALSE(Find("+50"));
  TapScreen();
  Step();
  EXPECT_EQ(dismissed, 1);
}

TEST_F(ChestPopup, AWinsSmallGoldDoublesForOneVideoEvenWhenThePopupHasClosed) {
  quenmark::ads::AdsManager::Instance()->Initialize();
  Wait(1);
  // The two amounts sit on either side of the limit: 501 gets no offer and 500 does. The offer is
  // recognised by the doubled amount, 1002 or 1000.
  for (const auto& [gold, offered] : {std::pair{501, false}, {500, true}}) {
    SCOPED_TRACE(gold);
    model::ChestOpenResult result;
    result.gold = result.baseGold = gold;
    Open(result, false, true);
    Until("+" + std::to_string(gold), 5);
    Wait(1.1f);
    EXPECT_EQ(static_cast<bool>(Find(std::to_string(gold * 2))), offered);
    // The second popup stays open, since its button is needed below.
    if (!offered) TapScreen();
  }
  // Opening the popup grants no gold here, so the video alone has to add the second 500.
  const int before = Player().Gold;
  Tap("DoubleCoins");
  Step(2);
  EXPECT_FALSE(Popups().IsPopupOpen()) << "the release on the button also closes";
  Wait(3);
  EXPECT_EQ(Player().Gold, before + 500);
  // The further wait would reveal a reward that is paid twice.
  Wait(3);
  EXPECT_EQ(Player().Gold, before + 500);
}

TEST_F(ChestPopup, AGoldBonusShowsTheBaseGoldFirstAndThenTheMultipliedGold) {
  model::ChestOpenResult result;
  result.baseGold = 100;
  // 100 times 1.15 is the 115 below, and the popup names the difference as "+15%".
  result.goldMultiplier = 1.15f;
  result.gold = 115;
  Open(result);
  Until("+100", 5);
  Until("+15%", 1.1f);
  Until("+115", 2);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(ChestInformation, ABonusShowsOnlyWithBothEndsAndRaisesBothRanges) {
  test::StartGame();
  struct Case {
    IntRange gold, cards, bonusGold, bonusCards;
    const char* goldText;
    const char* cardText;
    bool crossed;
  };
  // The second row's bonus starts at 0, so it is not shown and the gold stays "100 - 150". In the
  // last row both ends rise: 100 + 10 and 150 + 50 give "110 - 200", 5 + 2 and 8 + 3 give "7 -
  // 11". Equal ends collapse into "x100".
  for (const Case& row : std::vector<Case>{
           {{100, 100}, {5, 8}, {}, {}, "x100", "5 - 8", false},
           {{100, 150}, {5, 8}, {0, 50}, {}, "100 - 150", "5 - 8", false},
           {{100, 150}, {5, 8}, {}, {2, 3}, "100 - 150", "7 - 11", true},
           {{100, 150}, {5, 8}, {10, 50}, {2, 3}, "110 - 200", "7 - 11", true},
       }) {
    SCOPED_TRACE(row.goldText);
    // A copy, so that the changed ranges do not reach the chest that the game and the later rows
    // use.
    auto definition = std::make_shared<ChestDefinition>(*GameManager::ChestWithID(3001));
    definition->gold = row.gold;
    definition->commonCards = row.cards;
    ChestProduct product(definition);
    product.BonusGold = row.bonusGold;
    product.BonusCommonCards = row.bonusCards;
    const auto popup = GameManager::PopupManager()->PresentChestDefinitionPopup(product, {});
    Wait(0.5f);
    EXPECT_TRUE(Find(row.goldText));
    EXPECT_TRUE(Find(row.cardText));
    EXPECT_EQ(static_cast<bool>(Find("Ranges/Crossed")), row.crossed);
    popup->Dismiss(false);
    // Lets the old popup go before the next row, whose search could otherwise find the same words
    // in it.
    Step(2);
  }
}

// The parameter is the screen's width; the height stays at 960.
class ChestInformationAtWidth : public testing::TestWithParam<int> {};

TEST_P(ChestInformationAtWidth, StaysPutWhenItsCardHintOpensAndTheHintStaysOnTheScreen) {
  // Set before the start, so that the game is laid out for this width from its first frame.
  engine::Screen::SetSize(GetParam(), 960);
  test::StartGame();
  ChestProduct product(GameManager::ChestWithID(3001));
  GameManager::PopupManager()->PresentChestDefinitionPopup(product, {});
  Wait(1);
  const engine::Object& ranges = driver::Until("Ranges");
  const engine::Object& buy = driver::Until("Buy now");
  // Measured before the hint opens, and compared with the same objects afterwards. Only the
  // vertical edges count, within half a unit.
  const engine::Box rangesBefore = driver::ScreenBoxOf(ranges);
  const engine::Box buyBefore = driver::ScreenBoxOf(buy);

  driver::Tap("Ranges/Cards/Info");
  Wait(1);
  const engine::Object& hint = driver::Until("WhiteBoxOverlay");
  EXPECT_EQ(test::OffScreenBy(hint), 0);
  for (const auto& [object, before] : {std::pair{&ranges, rangesBefore}, std::pair{&buy, buyBefore}}) {
    const engine::Box after = driver::ScreenBoxOf(*object);
    EXPECT_NEAR(after.min.y, before.min.y, 0.5f) << object->Path();
    EXPECT_NEAR(after.max.y, before.max.y, 0.5f) << object->Path();
  }
}

TEST_P(ChestInformationAtWidth, ItsCardHintCoversNoWordOfThePanelWithOrWithoutADeal) {
  engine::Screen::SetSize(GetParam(), 960);
  test::StartGame();
  for (const bool deal : {false, true}) {
    SCOPED_TRACE(deal ? "a deal" : "no deal");
    ChestProduct product(GameManager::ChestWithID(3001));
    if (deal) {
      product.BonusGold = {10, 50};
      product.BonusCommonCards = {2, 3};
    }
    const auto popup = GameManager::PopupManager()->PresentChestDefinitionPopup(product, {});
    Wait(1);
    driver::Tap("Ranges/Cards/Info");
    Wait(1);
    const engine::Object& hint = driver::Until("WhiteBoxOverlay");
    // Guards the check below: a deal that did not show would leave the panel without the extra
    // words that the hint might cover.
    ASSERT_EQ(static_cast<bool>(driver::Find("Ranges/Crossed")), deal);
    EXPECT_THAT(test::WordsUnder(hint, popup->Host()), testing::IsEmpty());
    popup->Dismiss(false);
    Step(2);
  }
}

// The card hint's button keeps apart from the well's words, by three quarters of its width at least, with a deal's
// wider counts too.
TEST_P(ChestInformationAtWidth, ItsCardHintsButtonStandsApartFromTheCounts) {
  engine::Screen::SetSize(GetParam(), 960);
  test::StartGame();
  ChestProduct product(GameManager::ChestWithID(3001));
  product.BonusGold = {10, 50};
  // Two-digit bonuses make the counts wider than the deal of the other tests does.
  product.BonusCommonCards = {60, 80};
  GameManager::PopupManager()->PresentChestDefinitionPopup(product, {});
  Wait(1);
  const engine::Object& info = Until("Ranges/Cards/Info");
  const engine::Box button = info.Rect().WorldBox();
  int words = 0;
  for (const char* name : {"Headline", "Amount", "Original"}) {
    const auto label = Until(std::string("Ranges/Cards/") + name).Get<engine::Label>();
    // The box of the drawn letters and not of the label's frame, which may be wider. It is moved
    // into world space to be comparable with the button's.
    const engine::Box ink = label->Host().WorldMatrix().Bounds(label->InkBounds());
    // Without ink there would be nothing to measure, and the comparison could pass for an empty
    // label.
    ASSERT_GT(ink.Size().x, 0) << name;
    ++words;
    // The distance to whichever side the word lies on, negative where the two overlap
    // horizontally. With a button from 100 to 140 and ink from 10 to 60 it is the larger of 40 and
    // -130, and 40 passes the 30 that three quarters of the width demand.
    const float gap = std::max(button.min.x - ink.max.x, ink.min.x - button.max.x);
    // A word wholly above or below the button needs no horizontal gap.
    const bool apartVertically = button.min.y > ink.max.y || ink.min.y > button.max.y;
    EXPECT_TRUE(apartVertically || gap >= 0.75f * button.Size().x)
        << name << " \"" << label->Text() << "\" comes within " << gap << " of a button " << button.Size().x << " wide";
  }
  EXPECT_EQ(words, 3);
}

// A phone of 9:19.5, the laid-out width, and a tablet's.
INSTANTIATE_TEST_SUITE_P(Widths, ChestInformationAtWidth, testing::Values(440, 540, 720));

}  // namespace
}  // namespace game
