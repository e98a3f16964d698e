/*
 * Tests the tour that leads a player from the map to the first hero upgrade and back. Its progress
 * lives in `TutsPlayed`, so `Begin` can start a game at any step by setting that counter, and the
 * tests then follow the ring and the finger. The tests at several widths check where these two
 * stand; the others check the counter, the selected tab, and whether the player is in the
 * tutorial. Since the lit spot glides, a test waits before it looks at the ring's place or taps
 * it.
 */
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "flow/game_manager.h"
#include "game_support/game_support.h"
#include "game_support/layout_checks.h"
#include "heroes/menu/hero_menu.h"
#include "heroes/tutorials/tutorial_overlay.h"
#include "meta/main_menu.h"
#include "model/hero.h"
#include "model/hero_equip.h"
#include "model/player.h"
#include "model/team.h"
#include "ui/popups/popup_manager.h"
#include "ui/tab_bar/tab_bar_button.h"
#include "ui/tab_bar/tab_bar_controller.h"
#include "ui/tab_bar/tab_bar_menu.h"
#include "ui/tab_bar/tab_bar_transition_view.h"
#include "ui/widgets/grid_view.h"

namespace game {
namespace {

using engine::Object;
using engine::Ref;

// Positions in the tab bar, which also serve as page indexes for `ContentAtIndex` and `PageIndex`.
enum Tab { MapTab = 1, HeroesTab = 2 };
/// Long enough for the lit spot to glide to its target.
constexpr float Glide = 1.2f;

/// The tour begins on the map as the counter stands after the tutorial's levels, or later.
class MenuIntro : public testing::Test {
 protected:
  // Counters 5 and 7 both open the first step, on the heroes tab; 8 opens the hero's card, 9 the
  // upgrade button and 10 the pause.
  static void Begin(int counter) {
    test::StartGame([counter](model::Player& player) {
      player.TutsPlayed = counter;
      // What the last of the tutorial's levels leaves: enough for the first upgrade.
      model::Hero& first = *player.Team->MemberHeroes.at(0)->Hero();
      // `max` only ever raises the amount: with 4 cards and 10 required the hero gets 10, with 12
      // it keeps 12. The gold below works alike.
      first.CollectedCards = std::max(first.CollectedCards, first.RequiredCardsForNextLevel());
      player.Gold = std::max(player.Gold, first.RequiredGoldForNextLevel());
    });
    test::Step(3);
  }

  // Looks the overlay up afresh on each call, and is empty once the tour has ended. The helpers
  // below that go through it need a running tour.
  static Ref<TutorialOverlay> Tour() { return engine::Scenes::FindFirst<TutorialOverlay>(); }
  static model::Player& Player() { return *GameManager::Player(); }
  static TabBarController& Tabs() { return *GameManager::MainMenu()->TabBar(); }
  static bool MenuTakesInput() { return GameManager::MainMenu()->InputEnabled(); }
  static model::Hero& FirstHero() { return *Player().Team->MemberHeroes.at(0)->Hero(); }
  // Looks only at the ring's centre, so it holds even where the ring reaches beyond the target.
  static bool LitOn(const Object& target) {
    return target.Rect().Contains(Tour()->targetCursor->Host().Rect().WorldBox().Center());
  }
  // Aims at the ring and not at the button it marks, so wait for the glide first.
  static void TapRing() { driver::TapOver(Tour()->targetCursor->Host()); }
};

/// The tour at a window's width: a ring or a finger made for one may run off another's foot.
class MenuIntroAtWidth : public MenuIntro, public testing::WithParamInterface<int> {};

TEST_P(MenuIntroAtWidth, KeepsItsRingAndFingerOnTheScreenByTheTabBar) {
  // Set before the game starts, so that menu and tour are laid out at this width from the
  // beginning.
  engine::Screen::SetSize(GetParam(), 960);
  Begin(7);
  ASSERT_TRUE(Tour());
  test::Wait(Glide);
  const Object& tab = Tabs().tabBarMenu->GetTabBarButton(HeroesTab)->Host();
  EXPECT_TRUE(LitOn(tab));
  EXPECT_LT(test::OffScreenBy(Tour()->targetCursor->Host()), 0.5f);
  EXPECT_LT(test::OffScreenBy(*Tour()->targetHand), 0.5f);
  // The fingertip, near the top of the picture of a hand that points up
  EXPECT_TRUE(tab.Rect().Contains(Tour()->targetHand->ToWorld({-13, 47}))) << "the finger points at the tab";
}

TEST_P(MenuIntroAtWidth, RingsTheMiddleOfTheUpgradeButtonWithNoWordUnderItsArrowsOrTheFinger) {
  engine::Screen::SetSize(GetParam(), 960);
  // Counter 9 goes straight to the upgrade step, with the popup open, and spares the taps before
  // it.
  Begin(9);
  ASSERT_TRUE(Tour());
  test::Wait(Glide);
  const Object& ring = Tour()->targetCursor->Host();
  const engine::Box box = driver::Until("UpgradeButton").Rect().WorldBox();
  const engine::Vec2 off = ring.Rect().WorldBox().Center() - box.Center();
  // An eighth to either side leaves the middle quarter: on a button 160 wide, the ring's centre
  // must be less than 20 off.
  EXPECT_LT(std::abs(off.x), box.Size().x / 8);
  EXPECT_LT(std::abs(off.y), box.Size().y / 8);
  // The arrows are checked against the words of the whole popup, the finger below only against
  // those of the button.
  EXPECT_THAT(test::WordsUnderTheArrows(ring, GameManager::PopupManager()->Host()), testing::IsEmpty());
  // The finger points at the button, and off its name and price.
  const Object& button = driver::Until("UpgradeButton");
  EXPECT_TRUE(button.Rect().Contains(Tour()->targetHand->ToWorld({-13, 47})));
  EXPECT_THAT(test::WordsUnder(*Tour()->targetHand, button), testing::IsEmpty());
}

TEST_P(MenuIntroAtWidth, RingsTheFirstHerosNameAndCountWithNoOtherWordUnderItsArrowsOrTheFinger) {
  engine::Screen::SetSize(GetParam(), 960);
  Begin(7);
  ASSERT_TRUE(Tour());
  test::Wait(Glide);
  TapRing();
  test::Wait(2 * Glide);
  const Object& ring = Tour()->targetCursor->Host();
  const Object& card =
      *GameManager::MainMenu()->ContentAtIndex(HeroesTab)->Get<HeroMenu>()->teamCardGridView->ChildGridObjectForIndex(
          0);
  EXPECT_TRUE(LitOn(card));
  for (const char* word : {"Back/Title/Text", "Back/Cards/Text"})
    EXPECT_EQ(test::HowTheRingMeets(ring, *card.Find(word)), test::Ringed::Inside) << word;
  // The whole page counts here, the card included: its name and count must lie within the ring
  // without an arrow crossing them.
  const Object& page = GameManager::MainMenu()->Host();
  EXPECT_THAT(test::WordsUnderTheArrows(ring, page), testing::IsEmpty());
  EXPECT_TRUE(card.Rect().Contains(Tour()->targetHand->ToWorld({-13, 47}))) << "the finger points at the card";
  EXPECT_THAT(test::WordsUnder(*Tour()->targetHand, page), testing::IsEmpty());
}

// A phone of 9:19.5, the laid-out width, and a tablet's.
INSTANTIATE_TEST_SUITE_P(Widths, MenuIntroAtWidth, testing::Values(440, 540, 720));

TEST_F(MenuIntro, LeadsFromTheHeroesTabToAnUpgradeAndBackToTheMap) {
  Begin(7);
  // Read before the tour starts tapping, to compare with the level after the upgrade.
  const int level = FirstHero().Level;
  ASSERT_TRUE(Tour());
  EXPECT_TRUE(Player().IsInTutorial);
  EXPECT_FALSE(MenuTakesInput());
  test::Wait(Glide);
  EXPECT_TRUE(LitOn(Tabs().tabBarMenu->GetTabBarButton(HeroesTab)->Host()));
  TapRing();
  // No wait comes between the tap and this check: the counter must move with the tap itself, and
  // the page and the ring follow later.
  EXPECT_EQ(Player().TutsPlayed, 8);

  test::Wait(Glide);
  EXPECT_EQ(Tabs().SelectedIndex(), HeroesTab);
  const auto heroes = GameManager::MainMenu()->ContentAtIndex(HeroesTab)->Get<HeroMenu>();
  EXPECT_TRUE(LitOn(*heroes->teamCardGridView->ChildGridObjectForIndex(0)));
  TapRing();
  EXPECT_EQ(Player().TutsPlayed, 9);

  test::Wait(Glide);
  EXPECT_TRUE(LitOn(*driver::Find("UpgradeButton")));
  // Created just before the tap, so that the event it finds comes from the upgrade and not from an
  // earlier step.
  const test::AnalyticsCapture analytics;
  TapRing();
  // One tap takes the counter from 9 to 11. The pause begins here, with the menu free again
  // although the overlay still exists.
  EXPECT_EQ(Player().TutsPlayed, 11);
  EXPECT_THAT(analytics.Events(), testing::Contains("TutorialCompleted"));
  EXPECT_EQ(FirstHero().Level, level + 1);
  EXPECT_FALSE(Player().IsInTutorial);
  EXPECT_TRUE(MenuTakesInput());

  // The pause: the player looks around freely, and comes back to the map.
  test::Wait(2);
  driver::Tap("CloseButton");
  test::Wait(1);
  // Choosing the map ends the pause: the counter goes from 11 to 12 and the player is in the
  // tutorial again.
  driver::TapOver(Tabs().tabBarMenu->GetTabBarButton(MapTab)->Host());
  EXPECT_EQ(Player().TutsPlayed, 12);
  EXPECT_TRUE(Player().IsInTutorial);
  test::Wait(Glide);
  // The last step takes a tap far from the tab bar, which lies around a height of 42.
  driver::TapAt({270, 900});
  EXPECT_EQ(Player().TutsPlayed, 13);
  // The overlay is looked for one step after the tap that ends the tour.
  test::Step();
  EXPECT_FALSE(Tour());
  EXPECT_FALSE(Player().IsInTutorial);
  EXPECT_TRUE(MenuTakesInput());
}

// The map tab is left out of the round on purpose, as it is the one that ends the pause.
TEST_F(MenuIntro, OtherTabsDoNotEndThePause) {
  Begin(10);
  test::Wait(1);
  EXPECT_EQ(Tour()->currentStepIndex, 3);
  const engine::Vec2 store{60, 42};
  driver::TapAt(store);
  test::Wait(1);
  EXPECT_EQ(Tabs().SelectedIndex(), 0);
  // The cast gives both elements the same type, without which the list's type could not be
  // deduced.
  for (const int tab : {3, static_cast<int>(HeroesTab)}) {
    driver::TapOver(Tabs().tabBarMenu->GetTabBarButton(tab)->Host());
    test::Wait(1);
  }
  EXPECT_EQ(Tour()->currentStepIndex, 3);
  EXPECT_EQ(Player().TutsPlayed, 10);
}

// Each case starts a new game within one test, so the listener's clean-up does not run between
// them.
TEST_F(MenuIntro, AGameClosedHalfwayResumesWhereTheCounterStands) {
  struct Case {
    int counter, step;
    int tab;
    bool inTutorial;
  };
  // Counter 8 means that the heroes tab was already tapped, so the game must reopen on that tab at
  // step 1. At 10 the upgrade is behind the player, and the pause leaves the tutorial flag off.
  for (const Case c : {Case{5, 0, MapTab, true}, Case{8, 1, HeroesTab, true}, Case{9, 2, HeroesTab, true},
                       Case{10, 3, HeroesTab, false}}) {
    SCOPED_TRACE(c.counter);
    Begin(c.counter);
    test::Wait(1);
    ASSERT_TRUE(Tour());
    EXPECT_EQ(Tour()->currentStepIndex, c.step);
    // The bar's button and the page shown are separate states, and a resumed game must set both.
    EXPECT_EQ(Tabs().tabBarMenu->SelectedButtonIndex(), c.tab);
    EXPECT_EQ(Tabs().tabBarTransitionView->PageIndex(), c.tab);
    EXPECT_EQ(Player().IsInTutorial, c.inTutorial);
  }
}

}  // namespace
}  // namespace game
