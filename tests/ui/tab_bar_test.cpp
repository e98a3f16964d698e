/*
 * Runs the tab bar with four plain test pages and checks how taps, swipes, pauses and wheel turns
 * move between and within them. The set-up adds the page templates, starts the game and then fills
 * the bar, giving the map's tab a pager and the others a long list. Most tests send touches
 * through the driver, let the motion settle, and compare the selected index with what is on
 * screen.
 */
#include "engine/render/screen.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "game_support/game_support.h"
#include "model/player.h"
#include "ui/scroll/paging_scroll_rect.h"
#include "ui/tab_bar/tab_bar_controller.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

// `TestPager` inherits the list's canvas group and touch area but swaps its scroll rect for the
// paging one. Its `maxIdx: 2` allows the pages 0, 1 and 2.
constexpr char Pages[] = R"(
TestMenu:
  extends: _Canvas
  Canvas: {sortingLayer: Overlay}
  children: {Bar: {extends: TabBar}}
TestList:
  rect: fill
  CanvasGroup: {alpha: 0}
  Touchable: {}
  NestedScrollRect: {content: Rows, horizontal: false}
  children: {Rows: {rect: {anchor: fill-top, size: [0, 9000]}}}
TestPager:
  extends: TestList
  NestedScrollRect: remove
  PagingScrollRect: {content: Rows, horizontal: false, maxIdx: 2}
  children: {Rows: {rect: {anchor: fill-bottom}}}
)";

/// Lists on three tabs and a pager on the map's, in front of the game's own menu.
class TabBar : public testing::Test {
 protected:
  void SetUp() override {
    AddContent("templates/test", Pages);
    StartGame();
    bar = Templates::Get("TestMenu").Instantiate().GetInChildren<TabBarController>();
    int index = 0;
    for (const char* name : {"first", "second", "third", "fourth"}) {
      bar->AddMenu({name, {}, Template<>(index == Tab::Map ? "TestPager" : "TestList")}, index);
      ++index;
    }
    Step(2);
  }

  Object& Page(int index) const { return *bar->tabBarTransitionView->GetContentView(index); }

  void ExpectRestingOn(int index) const {
    Wait(1);
    EXPECT_EQ(bar->SelectedIndex(), index);
    EXPECT_EQ(bar->tabBarMenu->SelectedButtonIndex(), index);
    EXPECT_NEAR(driver::CenterOf(Page(index)).x, 270, 0.5f);
    // The comparison turns into 1 or 0, so the selected page must be fully opaque and the other
    // three fully transparent.
    for (int page = 0; page < 4; ++page) EXPECT_EQ(Page(page).Get<CanvasGroup>()->Alpha(), page == index) << page;
  }

  /// At 3 pixels a frame it is a slow drag, at 30 a flick.
  static void Swipe(Vec2 by, float pixelsPerFrame, bool release = true) {
    const Vec2 from = Vec2(270, 500) - by / 2.f;
    driver::Press(from);
    // The distance divided by the speed gives the number of frames: 150 pixels at 3 take 50
    // frames, at 30 they take 5. The path is centred on (270, 500).
    driver::MoveTo(from + by, static_cast<int>(Distance(by, {}) / pixelsPerFrame));
    if (release) driver::Release();
  }

  Ref<TabBarController> bar;
};

TEST_F(TabBar, TapsFlicksAndLongDragsTurnThePage) {
  ExpectRestingOn(Tab::Map);
  EXPECT_NEAR(Page(Tab::Map).Rect().Width(), 540 * 1.1f, 0.1f) << "a page and its gap";
  Swipe({-150, 0}, 3);
  ExpectRestingOn(Tab::Map);
  Swipe({-150, 0}, 30);
  ExpectRestingOn(Tab::Heroes);
  Swipe({-400, 0}, 3);
  ExpectRestingOn(Tab::Log);
  // The log is the last tab, so a flick beyond it has to fall back to the same page.
  Swipe({-150, 0}, 30);
  ExpectRestingOn(Tab::Log);
  driver::Tap("FirstTab");
  ExpectRestingOn(Tab::Store);
}

TEST_F(TabBar, APageAtRestStaysInTheMiddleOfAWindowThatChangesWidth) {
  ExpectRestingOn(Tab::Map);
  engine::Screen::SetSize(720, 960);
  Wait(0.5f);
  EXPECT_NEAR(driver::CenterOf(Page(Tab::Map)).x, 360, 0.5f);
}

TEST_F(TabBar, APauseEndsADrag) {
  Swipe({-400, 0}, 3, false);
  // The finger is still down here. The pause itself must complete the turn to the heroes, and the
  // late release must not turn another page.
  Application::SetPaused(true);
  Application::SetPaused(false);
  ExpectRestingOn(Tab::Heroes);
  driver::Release();
  Swipe({150, 0}, 30);
  ExpectRestingOn(Tab::Map);
}

TEST_F(TabBar, AListGlidesUntilAFingerRestsOnItAndReturnsToItsTopWhenLeft) {
  bar->SetSelectedIndex(Tab::Heroes);
  ExpectRestingOn(Tab::Heroes);
  const auto list = Page(Tab::Heroes).Get<NestedScrollRect>();
  Swipe({0, 400}, 40);
  Step(3);
  driver::Press({270, 500});
  // The press alone does not stop the glide at once; the list comes to rest while the finger stays
  // on it.
  EXPECT_GT(list->Velocity().y, 100);
  Wait(0.15f);
  EXPECT_EQ(list->Velocity().y, 0);
  driver::Release();
  EXPECT_GT(list->Content().AnchoredPosition().y, 400);

  Swipe({0, 200}, 40, false);
  Wait(0.3f);
  driver::Release();
  Wait(0.15f);
  EXPECT_EQ(list->Velocity().y, 0) << "a finger that was still when it let go";

  bar->SetSelectedIndex(Tab::Map);
  EXPECT_NEAR(list->Content().AnchoredPosition().y, 0, 0.1f);
}

TEST_F(TabBar, ThePagerSnapsByDragAndWheelWithinItsPages) {
  const auto pager = Page(Tab::Map).Get<PagingScrollRect>();
  const auto expectPage = [&](int page) {
    Wait(1);
    // Each page rests 509 units below the one before, so page 2 is at -1018.
    EXPECT_NEAR(pager->Content().AnchoredPosition().y, -509.f * static_cast<float>(page), 0.1f);
  };
  Swipe({0, -45}, 3);
  expectPage(0);
  Swipe({0, -150}, 3);
  expectPage(1);
  // Three turns from page 1 would run past the end, and the pager must stop at page 2.
  for (int turn = 0; turn < 3; ++turn) driver::Wheel({270, 500}, 1);
  expectPage(2);
  Swipe({0, 150}, 3);
  expectPage(1);

  bar->SetSelectedIndex(Tab::Log);
  // Unlike a list, which returns to its top when its tab is left, the pager keeps its page.
  expectPage(1);
}

TEST_F(TabBar, BadgesCountWhatIsNewAndAVisitToTheStoreClearsItsOwn) {
  model::Player& player = *GameManager::Player();
  const auto offer = player.Offers["offer"] = model::Make<model::StoreOffer>(3600);
  player.Dragons = player.Island - 2;
  bar->tabBarMenu->UpdateTabNotifications();
  Step();
  EXPECT_TRUE(driver::Find("FirstTab/Badge"));
  EXPECT_TRUE(driver::Find("FourthTab/6"));

  driver::Tap("FirstTab");
  driver::Tap("SecondTab");
  EXPECT_TRUE(offer->Seen);
  EXPECT_FALSE(driver::Find("FirstTab/Badge"));
}

}  // namespace
}  // namespace test
