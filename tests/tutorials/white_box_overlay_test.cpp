/*
 * Checks the white hint box in three settings: by itself, under the menu's buttons and in a battle
 * lesson. The first group takes boxes from the game's pool and follows them through placing,
 * growing, being dismissed and being used again. Boxes affect one another, since a new one sends
 * the last out and waits a moment before it grows, so the tests measure short times on both sides
 * of each change. The later groups let the game open the box itself, find the one on show and
 * compare its world rectangle with the camera's view and with the thing it points at.
 */
#include "heroes/tutorials/white_box_overlay.h"

#include "battle/actors/enemy.h"
#include "battle/battle.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "foundation/content/content_manager.h"
#include "foundation/core/pool_system.h"
#include "foundation/text/local_text.h"
#include "game_support/game_support.h"
#include "model/player.h"

namespace game {
namespace {

using engine::Ref;
using engine::Vec2;
using Orientation = WhiteBoxOverlay::Orientation;

// Compares points by distance, because sums and world positions in floats seldom match to the last
// digit.
MATCHER_P(Near, expected, "") { return engine::Distance(arg, expected) < 0.001f; }

class HintBox : public testing::Test {
 protected:
  void SetUp() override { test::StartGame(); }

  /// A box from the pool, in the middle of the screen, which fits on it beside its spot.
  static Ref<WhiteBoxOverlay> Take() {
    Ref<WhiteBoxOverlay> box = GameManager::WhiteBoxPool()->Get();
    box->textLabel->SetKey("story_1");
    return box;
  }
  static engine::RectTransform& Pointer(const WhiteBoxOverlay& box) { return box.Host().Find("Pointer")->Rect(); }
  static bool Shows(const WhiteBoxOverlay& box) { return box.Host().IsActiveInHierarchy(); }
  static void Tap() { driver::TapAt({270, 900}); }
};

TEST_F(HintBox, ATapDismissesItOnlyOnceItHasShownAMoment) {
  const auto box = Take();
  box->SetPosition(Orientation::TopCenter, {0, 0});
  box->AnimateIn();
  // Too early for a tap to count, so the box is still there, at full size, half a second later.
  // The second tap does count, but the box takes between 0.1 and 0.2 s to leave.
  test::Wait(0.1f);
  Tap();
  test::Wait(0.5f);
  EXPECT_TRUE(Shows(*box));
  EXPECT_EQ(box->Host().LocalScale(), Vec2(1));
  Tap();
  test::Wait(0.1f);
  EXPECT_TRUE(Shows(*box));
  test::Wait(0.1f);
  EXPECT_FALSE(Shows(*box));
}

TEST_F(HintBox, ANewBoxSendsTheLastOutAndGrowsAMomentLater) {
  const auto first = Take();
  first->AnimateIn();
  test::Wait(0.5f);
  const auto second = Take();
  second->AnimateIn();
  // At 0.09 s the new box has not begun to grow, while the old one is on its way out. By 0.29 s
  // the old one is gone and the new one is past half its size.
  test::Wait(0.09f);
  EXPECT_LT(first->Host().LocalScale().x, 1.1f);
  EXPECT_EQ(second->Host().LocalScale(), Vec2(0));
  test::Wait(0.2f);
  EXPECT_FALSE(Shows(*first));
  EXPECT_GT(second->Host().LocalScale().x, 0.5f);
}

TEST_F(HintBox, ABoxAfterAHiddenOneStillWaitsForItAMoment) {
  const auto hidden = ContentManager::GetItem<WhiteBoxOverlay>("WhiteBoxOverlay");
  // This box comes from the content manager and not from the pool, so it is marked as such before
  // it is hidden.
  hidden->pooled = false;
  hidden->AnimateIn();
  test::Wait(0.5f);
  hidden->Hide();
  ASSERT_FALSE(Shows(*hidden));
  // Nothing is left on the screen to wait for, yet the delay still applies: scale 0 at 0.09 s,
  // above 0 by 0.19 s.
  const auto next = Take();
  next->AnimateIn();
  test::Wait(0.09f);
  EXPECT_EQ(next->Host().LocalScale(), Vec2(0));
  test::Wait(0.1f);
  EXPECT_GT(next->Host().LocalScale().x, 0);
}

TEST_F(HintBox, ABoxThatRefusesStaysThroughTapsAndNewerBoxes) {
  const auto lasting = Take();
  // Refuses both ways out that the test tries next, the tap and the arrival of another box. Once
  // the flag is set back, AnimateOut works as usual.
  lasting->canAnimateOut = false;
  lasting->AnimateIn();
  test::Wait(0.5f);
  Tap();
  const auto other = Take();
  other->AnimateIn();
  test::Wait(0.5f);
  EXPECT_TRUE(Shows(*lasting));
  EXPECT_TRUE(Shows(*other));

  lasting->canAnimateOut = true;
  lasting->AnimateOut();
  test::Wait(0.3f);
  EXPECT_FALSE(Shows(*lasting));
}

TEST_F(HintBox, PlacesItsPointerByRowAndColumn) {
  struct Case {
    Orientation orientation;
    Vec2 shift, anchor, pointerAt;
    float pointing;  // 1 up, -1 down
  };
  // The shift is added to where the box already is. TopLeft moves (-60, -100) to (60, -100) and
  // puts the pointer on the top edge, 50 in from the left corner. BottomRight moves it to (-60,
  // 10), with the pointer on the bottom edge, 50 in from the right corner and turned upside down.
  const Case cases[] = {
      {Orientation::TopLeft, {120, 0}, {0, 1}, {50, 0}, 1},
      {Orientation::TopCenter, {60, 0}, {0.5f, 1}, {0, 0}, 1},
      {Orientation::BottomCenter, {60, 110}, {0.5f, 0}, {0, 0}, -1},
      {Orientation::BottomRight, {0, 110}, {1, 0}, {-50, 0}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.orientation));
    const auto box = Take();
    // A start away from zero shows that the shift is relative; from zero, a box that was simply
    // put at the shift would pass too.
    box->Rect().SetAnchoredPosition({-60, -100});
    box->SetPointerPosition(c.orientation);
    EXPECT_THAT(box->Rect().AnchoredPosition(), Near(Vec2(-60, -100) + c.shift));
    EXPECT_EQ(Pointer(*box).AnchorMin(), c.anchor);
    EXPECT_THAT(Pointer(*box).AnchoredPosition(), Near(c.pointerAt));
    EXPECT_EQ(Pointer(*box).Host().LocalScale().y, c.pointing);
    box->Hide();
  }
}

TEST_F(HintBox, SitsAboveOrBelowAWorldPoint) {
  const auto below = Take();
  below->SetPosition(Orientation::TopLeft, {1, 2});
  // A pivot at the top edge makes the box hang from its position, 0.75 below the point: 2 - 0.75 =
  // 1.25. For the bottom orientation the pivot is at the lower edge and the box stands 0.75 above:
  // 2 + 0.75 = 2.75.
  EXPECT_THAT(below->Rect().Pivot(), Near(Vec2(0.23f, 1)));
  EXPECT_THAT(below->Host().Position(), Near(Vec2(1, 1.25f)));

  const auto above = Take();
  above->SetPosition(Orientation::BottomCenter, {1, 2});
  EXPECT_EQ(above->Rect().Pivot(), Vec2(0.5f, 0));
  EXPECT_THAT(above->Host().Position(), Near(Vec2(1, 2.75f)));
  EXPECT_EQ(Pointer(*above).Host().LocalScale().y, -1);

  // Beside the screen's edge it stays where its offsets put it, and so does its pointer
  const engine::Box view = engine::Camera::MainView().WorldBox();
  // 0.2 inside the right edge of the view. The box reaches further right than that from its pivot,
  // so its right side runs off the screen and its position is not corrected.
  const Vec2 spot{view.max.x - 0.2f, 2};
  const auto edge = Take();
  edge->SetPosition(Orientation::TopLeft, spot);
  EXPECT_THAT(edge->Host().Position(), Near(spot - Vec2(0, 0.75f)));
  EXPECT_GT(edge->Rect().WorldBox().max.x, view.max.x);
}

TEST_F(HintBox, GrowsFromNothingToWhite) {
  const auto box = Take();
  box->SetPosition(Orientation::TopCenter, {0, 0});
  box->AnimateIn();
  const auto& background = *box->Host().Get<engine::Image>();
  const auto& pointer = *box->Host().Find("Pointer")->Get<engine::Image>();
  EXPECT_EQ(box->Host().LocalScale(), Vec2(0));
  EXPECT_EQ(background.GetColor(), (engine::Color{0, 0, 0, 0}));
  // Caught while it grows: the background has left black and the pointer is not yet white.
  test::Wait(0.08f);
  EXPECT_GT(background.GetColor().r, 0);
  EXPECT_LT(pointer.GetColor().g, 1);
  test::Wait(0.3f);
  EXPECT_EQ(background.GetColor(), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(pointer.GetColor(), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(box->Host().LocalScale(), Vec2(1));
}

TEST_F(HintBox, ComesBackFromThePoolAsNew) {
  const auto box = Take();
  // The width and the upside-down pointer are the two changes that must be gone when the box is
  // taken again.
  box->SetMaxWidth(150);
  box->SetPosition(Orientation::BottomRight, {1, 2});
  box->AnimateIn();
  test::Wait(0.5f);
  Tap();
  test::Wait(0.5f);
  ASSERT_FALSE(Shows(*box));

  const auto again = Take();
  // The checks below say something about reuse only if the pool really hands back the same box.
  ASSERT_EQ(again, box);
  EXPECT_EQ(again->Host().Find("Text")->Get<engine::LayoutElement>()->PreferredWidth(), 200);
  EXPECT_EQ(Pointer(*again).Host().LocalScale().y, 1);
  again->SetPosition(Orientation::TopRight, {1, 2});
  EXPECT_EQ(Pointer(*again).Host().LocalScale().y, 1);
  EXPECT_EQ(Pointer(*again).AnchorMin(), Vec2(1, 1));
}

TEST_F(HintBox, ClearingSendsTheCurrentBoxOut) {
  const auto box = Take();
  box->AnimateIn();
  // Called straight after AnimateIn, so a box that has not yet grown must go out too.
  WhiteBoxOverlay::ClearWhiteBox();
  test::Wait(0.3f);
  EXPECT_FALSE(Shows(*box));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// The one box on show.
Ref<WhiteBoxOverlay> ShownBox() {
  // Takes the first box that is active in the hierarchy. The result is null when there is none, so
  // callers assert on it before they read its shape.
  for (const auto& box : engine::Scenes::FindAll<WhiteBoxOverlay>()) {
    if (box->Host().IsActiveInHierarchy()) return box;
  }
  return nullptr;
}

// Every box by the figures it is given, which our layout leaves room for: whole on the screen, under its button.
TEST(HintBoxes, TheMenusButtonsHangTheirWholeBoxUnderThemselves) {
  test::StartGame();
  const engine::Box view = engine::Camera::MainView().WorldBox();
  for (const char* button : {"TopBar/Diamonds", "TopBar/Gold", "TopBar/Level", "KeyChest"}) {
    SCOPED_TRACE(button);
    const engine::Box target = driver::Find(button)->Rect().WorldBox();
    driver::Tap(button);
    test::Wait(0.5f);
    const auto box = ShownBox();
    ASSERT_TRUE(box);
    const engine::Box shape = box->Rect().WorldBox();
    EXPECT_GE(shape.min.x, view.min.x);
    EXPECT_LE(shape.max.x, view.max.x);
    // The box's top must be below the button's centre, not its lower edge, so it may overlap the
    // button's lower half.
    EXPECT_LT(shape.max.y, target.Center().y);
    // Sends this box out before the next button is tapped, so that ShownBox cannot find the old
    // one.
    driver::TapAt({270, 700});
    test::Wait(0.5f);
  }
}

class TurnHintAtWidth : public testing::TestWithParam<int> {
  // The screen size is shared by the whole program and would carry over into later tests.
  void TearDown() override { engine::Screen::Reset(); }
};

// The lesson's box hangs from the enemy's turn counter and, on a narrow screen too, stays whole on it.
TEST_P(TurnHintAtWidth, StaysOnTheScreenUnderTheTurnCounter) {
  // Set before the game starts, so that the game is laid out at this width from the beginning.
  engine::Screen::SetSize(GetParam(), 960);
  test::StartGame([](model::Player& player) { player.TutsPlayed = 3; });
  test::StartLevel(Config::TutorialMinLevel + 2);
  test::Wait(1.5f);
  const auto box = ShownBox();
  ASSERT_TRUE(box);
  const engine::Box view = engine::Camera::MainView().WorldBox();
  const engine::Box shape = box->Rect().WorldBox();
  EXPECT_GE(shape.min.x, view.min.x);
  EXPECT_LE(shape.max.x, view.max.x);
  const Vec2 counter = GameManager::Battle()->GetCurrentEnemy()->TurnLabel().Position();
  EXPECT_LT(shape.max.y, counter.y);
  // The box has to reach past the counter on both sides, so keeping it on the screen must not push
  // it away from what it explains.
  EXPECT_LT(shape.min.x, counter.x);
  EXPECT_GT(shape.max.x, counter.x);
  EXPECT_THAT(driver::Flaws(), testing::IsEmpty());
}

// A phone of 9:19.5, the laid-out width, and a tablet's.
INSTANTIATE_TEST_SUITE_P(Widths, TurnHintAtWidth, testing::Values(440, 540, 720));

}  // namespace
}  // namespace game
