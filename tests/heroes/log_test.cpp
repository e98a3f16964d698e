/*
 * Plays the monster log through the running game with taps, wheel turns and waits, then reads the
 * cards, labels and boxes that result. The MonsterLog fixture starts a game for each test. Tests
 * that need defeats record them on the player before Open goes to the log, then look at its two
 * grids, one of dragons to hunt and one of defeated ones. Two tests skip the log and present a
 * monster on a card made straight from a template. A second fixture repeats one layout test at
 * several window widths, which must be set before the game starts.
 */
#include "effects/rewards/background_presenter.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "foundation/config/config.h"
#include "foundation/text/string_extensions.h"
#include "game_support/game_support.h"
#include "game_support/layout_checks.h"
#include "heroes/cards/monster_presenter.h"
#include "heroes/log/log_view.h"
#include "meta/main_menu.h"
#include "model/monster.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/tab_bar/tab.h"
#include "ui/widgets/grid_view.h"

namespace game {
namespace {

using namespace driver;
using model::Monster;
using model::Shared;

class MonsterLog : public testing::Test {
 protected:
  // Islands count from 1, so island 1 is FirstDragonID itself and island 3 is FirstDragonID + 2.
  // Each call makes a new Monster, so two calls for one island don't return the same object.
  static Shared<Monster> Dragon(int island) {
    return model::Make<Monster>(GameManager::MonsterWithID(Config::FirstDragonID + island - 1));
  }
  /// Defeated a day apart, the first a week ago.
  void Defeat(std::initializer_list<int> islands) const {
    // Dates follow the order of the list, not the island numbers: {1, 2, 3} gives 20, 21 and 22
    // February, so the last island listed is the latest defeat. Nine entries reach 28 February,
    // the last day this date can hold.
    int day = 0;
    for (const int island : islands) {
      player.SetMonsterDefeated(Dragon(island), engine::DateTime(2026, 2, 20 + day++, 9, 0, 0, engine::DateKind::Utc),
                                island * Config::NumLevelPerIsland);
    }
  }
  /// The main menu's last tab, turned to the log.
  static LogView& Open() {
    GameManager::MainMenu()->ScrollToIndex(Tab::Log, false);
    Wait(1);
    Tap("LogTab");
    Wait(0.5f);
    return *GameManager::MainMenu()->ContentAtIndex(Tab::Log)->GetInChildren<LogView>();
  }
  // The index is a position in the grid, and nothing here checks it, so a test first makes sure
  // the grid has that many cards.
  static const MonsterPresenter& CardAt(const GridView& grid, int index) {
    return *grid.ChildGridObjectForIndex(index)->Get<MonsterPresenter>();
  }

  // The comma runs StartGame and then yields true, which lets a member initializer start the game.
  // Members are initialized in the order they are declared, so this one must stay above player,
  // which dereferences GameManager::Player().
  bool started = (test::StartGame(), true);
  model::Player& player = *GameManager::Player();
};

TEST_F(MonsterLog, TheLatestDefeatComesFirstOnAlternatingRows) {
  Defeat({1, 2, 3});
  const LogView& log = Open();
  const GridView& defeated = *log.defeatedGridView;
  // An assertion, because the loop below dereferences the cards at rows 0 to 2.
  ASSERT_EQ(defeated.ChildCount(), 3);
  // Island 3 was defeated last, on the 22nd, so its dragon is expected in row 0 and island 1's in
  // row 2. Only the first element spells out std::pair; the type of the other two follows from it.
  for (const auto& [row, name] : {std::pair{0, "Cindermaw"}, {1, "Thornwing"}, {2, "Dunecoil"}}) {
    const MonsterPresenter& card = CardAt(defeated, row);
    EXPECT_EQ(card.nameLabel->Text(), name);
    // Rows 0 and 2 take the plain sprite and row 1 the deep one.
    EXPECT_EQ(card.Host().Get<engine::Image>()->GetSprite().Name(), row % 2 ? "row-dark-deep" : "row-dark");
    EXPECT_THAT(card.defeatedLabel->Text(), testing::StartsWith("Defeated on"));
  }
  EXPECT_FALSE(log.emptyDefeatedView->IsActive());
}

TEST_F(MonsterLog, WithNoDefeatTheLogSaysSo) {
  const LogView& log = Open();
  EXPECT_EQ(log.defeatedGridView->ChildCount(), 0);
  EXPECT_TRUE(log.emptyDefeatedView->IsActive());
  // The dragons to hunt have an empty view of their own, which stays hidden because a new player
  // still has dragons to beat.
  EXPECT_FALSE(log.emptyNextDragons->IsActive());
}

TEST_F(MonsterLog, ADragonShowsItsLairAndItsRewards) {
  const MonsterPresenter& card =
      *engine::Templates::Get("NextMonsterCard").Instantiate(GameManager::MainCanvas()).Get<MonsterPresenter>();
  const Shared<Monster> cindermaw = Dragon(3);
  card.PresentMonster(cindermaw.get());
  // The lair is the level whose number is the island times the levels per island: 3 * 8 = 24.
  const auto lair = GameManager::GetLevel(24);
  EXPECT_EQ(card.rewardImage->GetSprite().Name(), GameManager::ChestWithID(lair->chestRewardID)->Icon().Name());
  // An itemRewardID of -1 means the level gives no item, and then the image's whole object is
  // switched off.
  EXPECT_EQ(card.itemRewardImage->Host().IsActive(), lair->itemRewardID != -1);
  EXPECT_EQ(card.discoveredLabel->Text(), "Lair: " + StringExtensions::LocalizedString("island_3"));
  EXPECT_EQ(card.rarenessLabel->Text(), MonsterPresenter::TextForQuality(cindermaw->Definition()->quality));

  // A dragon past the last island has no lair to show.
  test::LogCapture log;
  const auto beyond = model::Make<Monster>(GameManager::MonsterWithID(Config::FirstDragonID + 2));
  // The monster is built from a known dragon and only then renumbered, so it keeps a valid
  // definition while its island becomes 41. Its lair would be level 41 * 8 = 328, the number
  // expected in the log line below.
  beyond->MonsterIdentifier = Config::FirstDragonID + 40;
  card.PresentMonster(beyond.get());
  EXPECT_FALSE(card.Host().IsActive());
  EXPECT_EQ(log.Count("Level 328 was NULL"), 1);
}

TEST_F(MonsterLog, QualitiesReadInTheirColours) {
  EXPECT_EQ(MonsterPresenter::TextForQuality(Quality::Common), "<color=#6AC624FF>Common</color>");
  EXPECT_EQ(MonsterPresenter::TextForQuality(Quality::Epic), "<color=#F62331FF>Epic</color>");
  // Legendary has no coloured word: the result is an empty string, not a tag around nothing.
  EXPECT_EQ(MonsterPresenter::TextForQuality(Quality::Legendary), "");
}

TEST_F(MonsterLog, ADefeatedDragonsDetailsClearItsNewFlag) {
  Defeat({1, 2});
  const LogView& log = Open();
  const GridView& defeated = *log.defeatedGridView;
  // Island 2 was defeated last, so its card is at index 0, while the same monster is at the back
  // of the player's list checked below.
  EXPECT_TRUE(CardAt(defeated, 0).newBadge->IsActive());
  Wait(0.5f);
  TapOver(*defeated.ChildGridObjectForIndex(0));
  Wait(0.5f);
  EXPECT_FALSE(player.DefeatedMonsters().back()->IsNew());
  EXPECT_FALSE(CardAt(defeated, 0).newBadge->IsActive());
  // The second defeat falls on day 20 + 1, and the details write the month first.
  EXPECT_NE(Find("Defeated on 02/21/2026 09:00:00"), nullptr);

  // A touch closes the details; a dragon still to hunt only says how to get it.
  TapAt({270, 480});
  Wait(0.5f);
  EXPECT_FALSE(GameManager::PopupManager()->IsPopupOpen());
  // This card comes from the grid of dragons to hunt, so the tap must bring up a hint and leave
  // the popup manager with nothing open.
  TapOver(*log.nextGridView->ChildGridObjectForIndex(0));
  Wait(0.5f);
  EXPECT_FALSE(GameManager::PopupManager()->IsPopupOpen());
  EXPECT_NE(Find("Beat this dragon's island to add it to your log!"), nullptr);
}

TEST_F(MonsterLog, TheSturdiestDragonsNumbersStayClearOfTheirIconsOnItsCardAndInItsDetails) {
  constexpr int Dreadchoir = 18;
  Defeat({Dreadchoir});
  const LogView& log = Open();
  EXPECT_THAT(test::CrampedStatCells(), testing::IsEmpty());
  Wait(0.5f);
  TapOver(*log.defeatedGridView->ChildGridObjectForIndex(0));
  Wait(0.5f);
  // Without this the second check could pass on the log's cards alone, with no details on screen.
  ASSERT_NE(Find("MonsterDetailsContent"), nullptr);
  EXPECT_THAT(test::CrampedStatCells(), testing::IsEmpty());
}

TEST_F(MonsterLog, TheListPassesUnderTheSwitchAndNeverOverIt) {
  Defeat({1, 2, 3, 4, 5, 6, 7, 8});
  const LogView& log = Open();
  // Measured once, before any scrolling, since the switch is expected to stay where it is while
  // the cards move.
  const engine::Box switchBox = log.Host().Parent()->Find("Switch")->Rect().WorldBox();
  const auto cards = [&] {
    std::vector<engine::Ref<engine::Object>> all;
    for (const auto& grid : {log.nextGridView, log.defeatedGridView})
      for (int i = 0; i < grid->ChildCount(); ++i) all.push_back(grid->ChildGridObjectForIndex(i));
    return all;
  };
  // Eight defeated dragons and the three offered next.
  ASSERT_EQ(cards().size(), 11u);
  EXPECT_TRUE(cards().front()->Rect().WorldBox().Intersection(switchBox).IsEmpty()) << "the first card starts below it";

  // Nothing scrolls back between the rounds, so the second turn goes on from where the first one
  // left the list.
  for (const float notches : {-2.f, -4.f}) {
    Wheel({270, 600}, notches);
    Wait(1);
    int under = 0;
    for (const auto& card : cards()) {
      const engine::Box overlap = card->Rect().WorldBox().Intersection(switchBox);
      if (overlap.IsEmpty()) continue;
      ++under;
      // Two opposite corners and the centre stand for the whole overlap: the card may lie there,
      // but its mask must not reveal it at these points.
      for (const engine::Vec2& point : {overlap.min, overlap.Center(), overlap.max})
        EXPECT_FALSE(engine::RectMask::Reveals(*card, point)) << card->Name() << " shows beside the switch";
    }
    // Guards the loop above, which would pass without checking anything if no card had reached the
    // switch.
    EXPECT_GT(under, 0) << "the list has scrolled under the switch";
  }
}

/// A window of the test's width, set before the game starts.
struct WindowAtWidth {
  // Bases are constructed in the order they are listed, and this one comes first in
  // MonsterLogAtWidth, so the size is set before MonsterLog's members start the game. GetParam is
  // static, so it can be read although the WithParamInterface base is constructed last.
  WindowAtWidth() { engine::Screen::SetSize(testing::WithParamInterface<int>::GetParam(), 960); }
};

/// The log at a window's width, with three dragons defeated and three to hunt.
class MonsterLogAtWidth : private WindowAtWidth, public MonsterLog, public testing::WithParamInterface<int> {};

TEST_P(MonsterLogAtWidth, KeepsItsCardsWholeItsDatesClearOfTheStatsAndItsDragonsInsideTheirFrames) {
  Defeat({1, 2, 3});
  const LogView& log = Open();
  Wait(0.6f);
  std::vector<const engine::Object*> cards;
  for (const auto& grid : {log.nextGridView, log.defeatedGridView}) {
    for (int i = 0; i < grid->ChildCount(); ++i) cards.push_back(grid->ChildGridObjectForIndex(i).Get());
  }
  ASSERT_EQ(cards.size(), 6u);
  EXPECT_THAT(test::CutOrOverlapping(cards), testing::IsEmpty());
  EXPECT_THAT(Breaches(), testing::IsEmpty());

  for (const engine::Object* card : cards) {
    const MonsterPresenter& dragon = *card->Get<MonsterPresenter>();
    // Cards without a date label skip this part; the checks on the quality and the picture below
    // still apply to them.
    if (dragon.defeatedLabel) {
      // The date's text, whatever its length, ends before the stats' first icon
      const engine::Label& date = *dragon.defeatedLabel;
      const engine::Box text = date.Host().Rect().WorldBox();
      for (const char* icon : {"Stats/Health/Icon", "Stats/Attack/Icon"}) {
        // An overlap narrower than half a unit is let pass.
        EXPECT_LT(text.Intersection(card->Find(icon)->Rect().WorldBox()).Size().x, 0.5f) << date.Text();
      }
    }
    // The quality reads large enough, in its colour on a light tag under the whole of its text
    const engine::Object& quality = *card->Find("Quality");
    EXPECT_GE(CapPixelsOf(quality), 11) << card->Path();
    const engine::Box tag = ScreenBoxOf(*card->Find("Tag"));
    const engine::Box ink = ScreenBoxOf(quality);
    EXPECT_TRUE(tag.Contains(ink.min) && tag.Contains(ink.max)) << card->Path();
    // The picture is clipped inside the frame's rim, and is as wide as the window, so no side of it shows.
    const engine::Object& portrait = dragon.icon->Host();
    const engine::Object& window = *portrait.Parent();
    ASSERT_TRUE(window.TryGet<engine::RectMask>()) << card->Path();
    const engine::Box frame = window.Parent()->Rect().WorldBox();
    const engine::Box shown = window.Rect().WorldBox();
    EXPECT_TRUE(frame.Contains(shown.min) && frame.Contains(shown.max));
    // Together with the corner check below, this shows that the window cuts the picture and that
    // the picture doesn't merely fit inside it.
    EXPECT_GE(portrait.Rect().WorldBox().Size().x, shown.Size().x);
    const engine::Object& rim = *window.Parent()->Find("Rim");
    // Later siblings are drawn on top, so the rim needs the higher index to cover the picture's
    // edge.
    EXPECT_GT(rim.SiblingIndex(), window.SiblingIndex()) << "the rim is drawn over the picture";
    EXPECT_FALSE(engine::RectMask::Reveals(portrait, portrait.Rect().WorldBox().max));
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, MonsterLogAtWidth, testing::Values(440, 540, 720));

TEST_F(MonsterLog, ADragonStillToHuntTellsNothingOfItsDefeat) {
  const MonsterPresenter& card =
      *engine::Templates::Get("MonsterDetailsContent").Instantiate(GameManager::MainCanvas()).Get<MonsterPresenter>();
  // The temporary handle lasts until the end of this statement, which is long enough because the
  // checks below read only the card.
  card.PresentMonster(Dragon(1).get());
  EXPECT_EQ(card.defeatedLabel->Text(), "Not defeated yet");
  EXPECT_FALSE(card.descriptionLabel->Host().IsActive());
}

}  // namespace
}  // namespace game
