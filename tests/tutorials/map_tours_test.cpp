#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "flow/debug/cheats.h"
#include "flow/game_manager.h"
#include "foundation/content/content_manager.h"
#include "foundation/text/local_text.h"
#include "game_support/game_support.h"
#include "game_support/layout_checks.h"
#include "heroes/tutorials/hand_tutorial_overlay.h"
#include "heroes/tutorials/white_box_overlay.h"
#include "meta/main_menu.h"
#include "meta/map/island_view.h"
#include "meta/map/map_menu.h"
#include "meta/map/map_view.h"
#include "model/analytics.h"
#include "model/key_chest.h"
#include "model/player.h"
#include "model/tutorial_progress.h"
#include "ui/popups/popup_manager.h"
#include "ui/tab_bar/tab_bar_button.h"
#include "ui/tab_bar/tab_bar_controller.h"

namespace game {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;
using Flags = model::TutorialProgress::ProgressFlags;

constexpr int QuestsTab = 3;

/// Where the hand's finger points, from the middle of its picture.
constexpr Vec2 Fingertip{-13, 47};

/// On the map with levels won up to `lastWon`, and with one introduction still to give.
void StartOnTheMap(int lastWon, Flags untold, const drive::Preparation& more = {}) {
  test::StartGame([=](model::Player& player) {
    cheats::UnlockToLevel(lastWon);
    player.TutorialProgress->Progress &= ~untold;
    if (more) more(player);
  });
}

Ref<HandTutorialOverlay> Tour() { return engine::Scenes::FindFirst<HandTutorialOverlay>(); }
Ref<MapMenu> Map() { return GameManager::MainMenu()->MapMenu(); }
bool MenuTakesInput() { return GameManager::MainMenu()->InputEnabled(); }
bool InTutorial() { return GameManager::Player()->IsInTutorial; }
const model::TutorialProgress& Saved() { return *GameManager::Tutorial(); }

/// The tour's hand, on its overlay or beside it.
Object& Hand() {
  const Object& tour = Tour()->Host();
  return *(tour.Find("Hand") ? tour.Find("Hand") : tour.Find("Overlay/Hand"));
}
void TapHand() { driver::TapOver(Hand()); }
bool AHintBoxShows() {
  const auto boxes = engine::Scenes::FindAll<WhiteBoxOverlay>();
  return std::ranges::any_of(boxes, [](const auto& box) { return box->Host().IsActiveInHierarchy(); });
}
/// The finger, on the hand or beside it on the overlay.
const Object& Pointer() {
  const Object& hand = Hand();
  return *(hand.Find("Pointer") ? hand.Find("Pointer") : hand.Parent()->Find("Pointer"));
}
bool PointsAt(const Object& target) {
  return target.Rect().Contains(Pointer().ToWorld(Fingertip)) &&
         target.Rect().Contains(Hand().Rect().WorldBox().Center());
}

/// No arrow of the ring turns over a name on the map's buttons, and the name of the button that it rings lies inside.
void ExpectTheRingToCutNoNameAndToRingThatOf(const Object& target) {
  EXPECT_EQ(test::HowTheRingMeets(Hand(), *target.Find("Text")), test::Ringed::Inside);
  EXPECT_THAT(test::WordsUnderTheArrows(Hand(), Map()->Host()), testing::IsEmpty());
}

TEST(MapTours, TheSpinWheelsHandTakesItsTapOnTheWheelAndOpensIt) {
  StartOnTheMap(10, Flags::SpinWheelIntroduced);
  test::Step(2);
  ASSERT_TRUE(Tour());
  EXPECT_TRUE(InTutorial());
  EXPECT_FALSE(MenuTakesInput());
  test::Wait(2);
  TapHand();
  EXPECT_TRUE(Tour());

  test::Wait(1);
  EXPECT_TRUE(PointsAt(*Map()->SpinWheelPresenter()));
  ExpectTheRingToCutNoNameAndToRingThatOf(*Map()->SpinWheelPresenter());
  EXPECT_TRUE(driver::Find("spin_wheel_d") || driver::Find("Spin the wheel for a free prize!") ||
              driver::Find("Watch a video and spin!"));
  TapHand();
  test::Step();
  EXPECT_FALSE(Tour());
  EXPECT_TRUE(Saved().SpinWheelIntroduced());
  EXPECT_FALSE(InTutorial());
  EXPECT_TRUE(MenuTakesInput());
}

TEST(MapTours, TheKeyChestIsIntroducedOnceItsShowHasPlayedAndBeforeTheTap) {
  // The first keys fly into the chest, and bring its introduction.
  StartOnTheMap(2, Flags::KeyChestIntroduced, [](model::Player& player) { player.LastKeyEarnedInSession = 2; });
  test::Step(3);
  ASSERT_TRUE(Tour());
  EXPECT_TRUE(driver::IsVisible(*Map()->KeyChestPresenter()));
  test::Wait(5.5f);
  TapHand();
  EXPECT_FALSE(Saved().KeyChestIntroduced());
  EXPECT_TRUE(Tour());
  test::Wait(0.3f);
  EXPECT_TRUE(Saved().KeyChestIntroduced());
  EXPECT_TRUE(PointsAt(*Map()->KeyChestPresenter()));
  EXPECT_THAT(test::WordsUnderTheArrows(Hand(), Map()->Host()), testing::IsEmpty());
  EXPECT_TRUE(AHintBoxShows());
  TapHand();
  test::Step();
  EXPECT_FALSE(Tour());
  EXPECT_FALSE(InTutorial());
  EXPECT_TRUE(MenuTakesInput());
  // The box that the tour held goes with it, and does not wait in the pool's corner for the next tap.
  test::Wait(0.5f);
  EXPECT_FALSE(AHintBoxShows());
}

TEST(MapTours, TheDailyGiftsShowTheirButtonAndWaitForTheTapOnIt) {
  StartOnTheMap(2, Flags::DailyLoginIntroduced, [](model::Player& player) {
    player.Analytics->InstallDate = engine::Clock::LocalNow().AddSeconds(-9 * 3600);
  });
  test::Step(2);
  ASSERT_TRUE(Tour());
  EXPECT_TRUE(Saved().DailyLoginIntroduced());
  EXPECT_TRUE(driver::IsVisible(*Map()->DailyLoginPresenter()));
  test::Wait(2.4f);
  TapHand();
  EXPECT_TRUE(Tour());
  test::Wait(60);
  EXPECT_TRUE(PointsAt(*Map()->DailyLoginPresenter()));
  ExpectTheRingToCutNoNameAndToRingThatOf(*Map()->DailyLoginPresenter());
  EXPECT_NE(Hand().LocalRotation(), 0) << "the hand button itself turns";
  TapHand();
  test::Step();
  EXPECT_FALSE(Tour());
  EXPECT_FALSE(InTutorial());
  EXPECT_TRUE(MenuTakesInput());
}

TEST(MapTours, TheSecondIslandWaitsForTheQuestsAndTheWayBackToTheMap) {
  StartOnTheMap(8, Flags::Island2Introduced);
  test::Step(2);
  ASSERT_TRUE(Tour());
  EXPECT_TRUE(Saved().Island2Introduced());
  const Ref<TabBarController> tabs = GameManager::MainMenu()->TabBar();
  test::Wait(0.6f);
  EXPECT_TRUE(PointsAt(tabs->tabBarMenu->GetTabBarButton(QuestsTab)->Host()));
  TapHand();
  test::Wait(1);
  EXPECT_EQ(tabs->SelectedIndex(), QuestsTab);
  EXPECT_FALSE(driver::IsVisible(Hand()));
  EXPECT_FALSE(InTutorial());
  EXPECT_TRUE(MenuTakesInput());

  driver::TapOver(tabs->tabBarMenu->GetTabBarButton(GameManager::MapTab)->Host());
  test::Wait(3);
  EXPECT_TRUE(driver::Find("tutorial_hero3") || driver::Find("CharacterDialog"));
  test::Wait(1.5f);
  driver::TapAt({270, 700});
  test::Wait(1);
  EXPECT_FALSE(Tour());
  EXPECT_FALSE(GameManager::PopupManager()->IsPopupOpen());
  EXPECT_TRUE(MenuTakesInput());
}

/// The second island's tour at a window's width: the tabs take shares of the width, so a hand placed for one width
/// would point beside the quests' tab at another.
class SecondIslandTourAtWidth : public testing::TestWithParam<int> {};

TEST_P(SecondIslandTourAtWidth, PointsAtTheQuestsTabsIconWithItsRingOnTheScreen) {
  engine::Screen::SetSize(GetParam(), 960);
  StartOnTheMap(8, Flags::Island2Introduced);
  test::Step(2);
  ASSERT_TRUE(Tour());
  test::Wait(0.6f);
  EXPECT_TRUE(PointsAt(GameManager::MainMenu()->TabBar()->tabBarMenu->GetTabBarButton(QuestsTab)->icon->Host()));
  // The tab lies in the screen's corner; the ring is drawn inside its turning plane, whatever way it has turned.
  const engine::Box ring = driver::ScreenBoxOf(*Hand().Find("Oval"));
  const engine::Box screen = engine::Screen::Area();
  EXPECT_TRUE(ring.min.x >= screen.min.x && ring.min.y >= screen.min.y && ring.max.x <= screen.max.x &&
              ring.max.y <= screen.max.y)
      << ring.min.x << "," << ring.min.y << " " << ring.max.x << "," << ring.max.y;
}

// A phone of 9:19.5, the laid-out width, and a tablet's.
INSTANTIATE_TEST_SUITE_P(Widths, SecondIslandTourAtWidth, testing::Values(440, 540, 720));

/// The key chest's tour at a window's width: on a narrow screen the island's name comes down beside the chest, where
/// the hint hangs.
class KeyChestTourAtWidth : public testing::TestWithParam<int> {};

/// How far the nearest point of `box` lies from `point`.
float Reach(const engine::Box& box, Vec2 point) {
  const Vec2 nearest{std::clamp(point.x, box.min.x, box.max.x), std::clamp(point.y, box.min.y, box.max.y)};
  return engine::Length(nearest - point);
}

TEST_P(KeyChestTourAtWidth, ItsHintStandsOnTheScreenClearOfTheRingAndTheIslandsNameAndSoDoesTheFinger) {
  engine::Screen::SetSize(GetParam(), 960);
  StartOnTheMap(2, Flags::KeyChestIntroduced, [](model::Player& player) { player.LastKeyEarnedInSession = 2; });
  test::Step(3);
  ASSERT_TRUE(Tour());
  test::Wait(3.5f);
  const auto boxes = engine::Scenes::FindAll<WhiteBoxOverlay>();
  const auto shown = std::ranges::find_if(boxes, [](const auto& box) { return driver::IsVisible(box->Host()); });
  ASSERT_NE(shown, boxes.end());
  const Object& hint = (*shown)->Host();
  const engine::Box box = driver::ScreenBoxOf(hint);
  EXPECT_TRUE(box.min.x > -1 && box.max.x < GetParam() + 1 && box.min.y > -1 && box.max.y < 961) << "on the screen";
  // The ring's arrows turn over no word of the map nor of the hint, and the hint's body stays off them.
  EXPECT_THAT(test::WordsUnderTheArrows(Hand(), Map()->Host()), testing::IsEmpty());
  EXPECT_THAT(test::WordsUnderTheArrows(Hand(), hint), testing::IsEmpty());
  const engine::Box ring = driver::ScreenBoxOf(Hand());
  EXPECT_GT(Reach(box, ring.Center()), 0.89f * ring.Size().x / 2);
  // Nor does it lie on the name of an island, or on a button of the map.
  for (const auto& island : Map()->mapView->Islands()) {
    const auto ribbon = island->nameRibbon ? island->nameRibbon->Get<engine::SpriteRenderer>() : nullptr;
    if (!ribbon || !driver::IsVisible(*island->nameRibbon)) continue;
    const engine::Box name = engine::Camera::MainView().WorldToScreenMatrix().Bounds(ribbon->WorldBox());
    EXPECT_TRUE(box.Intersection(name).IsEmpty()) << island->nameRibbon->Path();
    const auto& words = *island->areaLabel->Host().Get<engine::Label>();
    const engine::Box ink =
        engine::Camera::MainView().WorldToScreenMatrix().Bounds(words.Host().WorldMatrix().Bounds(words.InkBounds()));
    EXPECT_TRUE(driver::ScreenBoxOf(Pointer()).Intersection(ink).IsEmpty()) << "the finger";
  }
  EXPECT_TRUE(PointsAt(*Map()->KeyChestPresenter()));
  for (const auto& button : Map()->Host().GetAllInChildren<engine::Button>()) {
    if (!driver::IsVisible(button->Host()) || &button->Host() == Map()->KeyChestPresenter().Get()) continue;
    EXPECT_TRUE(box.Intersection(driver::ScreenBoxOf(button->Host())).IsEmpty()) << button->Host().Path();
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, KeyChestTourAtWidth, testing::Values(440, 540, 720));

/// The spin wheel's tour at a window's width: on a narrow screen the island's name comes down beside the wheel, where
/// the finger reaches in from.
class SpinWheelTourAtWidth : public testing::TestWithParam<int> {};

TEST_P(SpinWheelTourAtWidth, ItsFingerLiesOnNoIslandsName) {
  engine::Screen::SetSize(GetParam(), 960);
  StartOnTheMap(10, Flags::SpinWheelIntroduced);
  test::Step(2);
  ASSERT_TRUE(Tour());
  test::Wait(3);
  EXPECT_TRUE(PointsAt(*Map()->SpinWheelPresenter()));
  const engine::Box finger = driver::ScreenBoxOf(Pointer());
  for (const auto& island : Map()->mapView->Islands()) {
    const auto ribbon = island->nameRibbon ? island->nameRibbon->Get<engine::SpriteRenderer>() : nullptr;
    if (!ribbon || !driver::IsVisible(*island->nameRibbon)) continue;
    const engine::Box name = engine::Camera::MainView().WorldToScreenMatrix().Bounds(ribbon->WorldBox());
    EXPECT_TRUE(finger.Intersection(name).IsEmpty()) << island->nameRibbon->Path();
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, SpinWheelTourAtWidth, testing::Values(440, 540, 720));

TEST(MapTours, TheMapTabSelectedAgainDuringTheKnightsWordRunsItsTap) {
  StartOnTheMap(8, Flags::Island2Introduced);
  test::Step(2);
  ASSERT_TRUE(Tour());
  const Ref<TabBarController> tabs = GameManager::MainMenu()->TabBar();
  test::Wait(0.6f);
  TapHand();
  test::Wait(1);
  tabs->tabBarMenu->SetSelectedButtonIndex(GameManager::MapTab, true);
  test::Wait(3);
  ASSERT_TRUE(GameManager::PopupManager()->IsPopupOpen()) << "the knight's word";
  ASSERT_TRUE(Tour());

  // The word's tap: the knight goes and so does the tour
  tabs->tabBarMenu->SetSelectedButtonIndex(QuestsTab, true);
  test::Wait(1);
  tabs->tabBarMenu->SetSelectedButtonIndex(GameManager::MapTab, true);
  test::Wait(2);
  EXPECT_FALSE(Tour());
  EXPECT_FALSE(GameManager::PopupManager()->IsPopupOpen());
}

TEST(MapTours, TheVillagersWordOnCardPacksClosesOnItsTapAndOpensTheStore) {
  StartOnTheMap(Config::UnlockCardPacksLevel, Flags::DailyCardPacks);
  test::Step(2);
  EXPECT_TRUE(Saved().DailyCardPacksIntroduced());
  ASSERT_TRUE(driver::Find("CharacterDialog"));
  test::Wait(Config::CharacterDialogWait + 0.5f);
  driver::TapAt({270, 700});
  test::Wait(1);
  EXPECT_FALSE(GameManager::PopupManager()->IsPopupOpen());
  const Ref<TabBarController> tabs = GameManager::MainMenu()->TabBar();
  EXPECT_EQ(tabs->SelectedIndex(), GameManager::StoreTab);

  driver::TapOver(tabs->tabBarMenu->GetTabBarButton(GameManager::MapTab)->Host());
  test::Wait(1);
  EXPECT_EQ(tabs->SelectedIndex(), GameManager::MapTab);
}

}  // namespace
}  // namespace game
