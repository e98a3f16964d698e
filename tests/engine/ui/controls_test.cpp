/*
 * Drives the UI controls and the layout groups as a player and a page author would. The Controls
 * fixture builds one form from a template; its tests feed presses, drags, wheel turns and keys,
 * then read what the controls made of them. Button clicks gather in one string, so a stray click
 * shows as clearly as a lost one. The Layout tests take no input: they build a page, step the
 * engine so that the layout runs, and compare positions and sizes with sums worked out by hand.
 */
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "support/support.h"

namespace {

using namespace engine;

class Controls : public testing::Test {
 protected:
  Controls() {
    test::AddContent("templates/test", R"(
TestForm:
  extends: _Canvas
  EventSystem: {}
  CanvasGroup: {}
  children:
    Go: {extends: _ButtonGreen, rect: {at: [0, 400]}, children: {Text: {Label: {text: Go on}}}}
    Cover: {extends: _TouchArea, active: false}
    Switch: {extends: _Switch, rect: {at: [-180, 300]}}
    Amount: {extends: _TextField, rect: {at: [100, 300]}, TextField: {kind: Decimal}}
    Choice: {extends: _Dropdown, rect: {at: [0, 220]}, Dropdown: {options: [One, Two, Three]}}
    List:
      extends: _ScrollList
      rect: {anchor: bottom, size: [400, 300]}
      children:
        Content:
          children:
            Row$n: {each: {n: 1..10}, extends: _ButtonBlue, rect: {size: [0, 100]}, LayoutElement: {height: 100}}
)");
    form = Templates::Get("TestForm").Instantiate();
    // Each button appends its object's name, so the string keeps both the number and the order of
    // clicks: two clicks on Go read "GoGo".
    for (const auto& button : form->GetAllInChildren<Button>()) {
      button->OnClick.Listen(form, [this, button] { clicks += button->Host().Name(); });
    }
    test::Step();
  }

  template <class T>
  Ref<T> The() const {
    return form->GetInChildren<T>();
  }

  Ref<Object> form;
  std::string clicks;
};

// Both events are fed before one step, yet the release is held back to the next, so code that
// polls once a frame sees the press first.
TEST_F(Controls, APressAndItsReleaseNeverShareAFrame) {
  Input::FeedPress(driver::CenterOf(*driver::Find("Go")));
  Input::FeedRelease();
  test::Step();
  EXPECT_TRUE(Input::PointerDown() && !Input::PointerUp());
  test::Step();
  EXPECT_TRUE(Input::PointerUp() && !Input::PointerDown());
  EXPECT_EQ(clicks, "Go");
}

TEST_F(Controls, ARisingPressIsAFingerThatPressesHarderWhileItIsHeld) {
  const Vec2 go = driver::CenterOf(*driver::Find("Go"));
  // With no touch the fallback pressure of -1 makes the checks fail instead of reading an empty
  // optional.
  const auto touch = [] { return Input::FirstTouch().value_or(Touch{.pressure = -1}); };
  Input::FeedRisingPress(go);
  test::Step();
  EXPECT_EQ(touch().phase, TouchPhase::Began);
  EXPECT_EQ(touch().pressure, 1);
  test::Step(30);
  EXPECT_EQ(touch().phase, TouchPhase::Moved) << "held still, it still presses harder";
  EXPECT_NEAR(touch().pressure, 1 + Input::RisingPressurePerSecond * 30 * Time::FrameSeconds, 0.001f);
  Input::FeedMove(go + Vec2(2, 0));
  test::Step();
  EXPECT_GT(touch().pressure, 2.5f) << "moving the mouse keeps the pressure";
  // Once the pressure has reached its ceiling nothing about the finger changes any more, so the
  // phase turns from Moved to Stationary.
  test::Step(120);
  EXPECT_EQ(touch().pressure, Input::HardestPressure);
  EXPECT_EQ(touch().phase, TouchPhase::Stationary);
  Input::FeedRelease();
  test::Step();
  EXPECT_EQ(touch().phase, TouchPhase::Ended);
  EXPECT_EQ(clicks, "Go");

  Input::FeedPress(go);
  test::Step();
  EXPECT_FALSE(Input::FirstTouch()) << "the left button is no finger";
  Input::FeedRelease();
  test::Step();
}

TEST_F(Controls, EachGateStopsAClickByItself) {
  const Object& go = *driver::Find("Go");
  const std::function<void(bool)> gates[] = {
      [&](bool open) { The<EventSystem>()->SetEnabled(open); },
      [&](bool open) { The<Raycaster>()->SetEnabled(open); },
      [&](bool open) { The<CanvasGroup>()->SetInteractable(open); },
      [&](bool open) { The<CanvasGroup>()->SetBlocksRaycasts(open); },
      [&](bool open) { go.Get<Button>()->SetInteractable(open); },
      [&](bool open) { form->Find("Cover")->SetActive(!open); },
  };
  for (const auto& setOpen : gates) {
    setOpen(false);
    driver::TapOver(go);
    setOpen(true);
    driver::TapOver(go);
    // One "Go" proves both taps, as a click through the closed gate would give "GoGo". The
    // exchange empties the string for the next gate.
    EXPECT_EQ(std::exchange(clicks, ""), "Go");
  }
  driver::Drag({driver::CenterOf(go), {10, 500}});
  EXPECT_EQ(clicks, "");
}

// The ten rows of 100 are taller than the 300 high list, so there is room to scroll. A normalized
// position of 1 is the top and 0 the bottom.
TEST_F(Controls, ADragScrollsInsteadOfClickingGlidesAndSpringsBack) {
  const Ref<ScrollView> list = form->Find("List")->Get<ScrollView>();
  EXPECT_FLOAT_EQ(list->NormalizedPosition().y, 1);
  driver::Press({270, 50});
  driver::MoveTo({270, 250}, 10);
  driver::Release();
  const float released = list->Content().AnchoredPosition().y;
  // The finger went up by 200 and the content follows it, give or take 40. After the release it
  // must glide on by more than 50.
  EXPECT_NEAR(released, 200, 40);
  test::Wait(5);
  EXPECT_GT(list->Content().AnchoredPosition().y, released + 50);
  EXPECT_EQ(clicks, "");

  // A large turn of the wheel stops at the top edge, so the next drag starts from offset 0.
  driver::Wheel({270, 100}, 99);
  EXPECT_NEAR(list->Content().AnchoredPosition().y, 0, 0.1);
  driver::Press({270, 280});
  driver::MoveTo({270, 20}, 10);
  // Past the edge the content resists: the finger travels 260 down, but the content follows by
  // less than half of that, between 50 and 130.
  EXPECT_THAT(list->Content().AnchoredPosition().y, testing::AllOf(testing::Lt(-50), testing::Gt(-130)));
  driver::Release();
  test::Wait(2);
  EXPECT_NEAR(list->Content().AnchoredPosition().y, 0, 0.1);

  list->SetVerticalPosition(0);
  // At the bottom the first row is scrolled out of view, so the driver no longer finds it, while
  // Row10 can be tapped.
  EXPECT_FALSE(driver::Find("Row1"));
  driver::Tap("Row10");
  EXPECT_EQ(clicks, "Row10");
}

TEST_F(Controls, WhoeverHeardADragBeginHearsItEnd) {
  struct Counter : Component, IDragHandler {
    void OnBeginDrag(const PointerEvent&) override { ++open; }
    void OnEndDrag(const PointerEvent&) override { --open; }
    int open = 0;
  };
  // The counter sits on the same object as the scroll view, so it hears the same drag. It stands
  // at 1 between begin and end, and returns to 0 only if both came.
  Counter& counter = form->Find("List")->Add<Counter>();
  driver::Press({270, 50});
  driver::MoveTo({270, 250});
  EXPECT_EQ(counter.open, 1);
  // The form goes inactive in the middle of the drag, and the end must still reach the counter.
  form->SetActive(false);
  driver::Release();
  EXPECT_EQ(counter.open, 0);
}

TEST_F(Controls, ToggleFieldAndDropdownTakeTheirValues) {
  driver::Tap("Switch");
  EXPECT_TRUE(The<Toggle>()->IsOn());

  driver::Tap("Amount");
  // The decimal field drops the x, the second point and the minus that is not in front, which
  // leaves -12.507. Backspace takes the 7, and Return ends the editing, so the 9 goes nowhere.
  driver::Type("-1x2.5.-07");
  driver::PressKey(Key::Backspace);
  driver::PressKey(Key::Return);
  driver::Type("9");
  EXPECT_EQ(The<TextField>()->Text(), "-12.50");

  driver::Tap("Choice");
  driver::Tap("Three");
  // Values count from 0, so the third option is 2. Choosing it also closes the list, which takes
  // Two away.
  EXPECT_EQ(The<Dropdown>()->Value(), 2);
  EXPECT_FALSE(driver::Find("Two"));
}

TEST(Layout, NestsFollowsItsContentAndRestsUntilSomethingChanges) {
  test::AddContent("templates/test", R"(
TestPage:
  rect: {size: [300, 0]}
  ColumnLayout: {padding: 10, spacing: 5, widths: Fill, heights: Preferred, align: Top}
  SizeToContent: {height: true}
  children:
    Text: {rect: {}, Label: {text: Short, shrink: false}}
    Row:
      rect: {}
      RowLayout: {widths: Preferred}
      children:
        Fixed: {rect: {size: 40}}
        Rest: {rect: {size: 30}, LayoutElement: {flexibleWidth: 1}}
        Aside: {rect: {size: 500}, LayoutElement: {ignoreLayout: true}}
    Grid:
      rect: {}
      GridLayout: {cellSize: [90, 50], spacing: 5, align: TopLeft}
      children: {Cell$n: {each: {n: 1..4}, rect: {}}}
)");
  Object& page = Templates::Get("TestPage").Instantiate();
  test::Step();
  const float line = page.Find("Text")->Rect().Height();
  // Padding, the text, a gap, the row's 40, a gap, the grid's two lines of 50 with 5 between them,
  // and padding.
  EXPECT_FLOAT_EQ(page.Rect().Height(), 10 + line + 5 + 40 + 5 + 105 + 10);
  // The page leaves 300 - 20 = 280 for the row. Fixed keeps 40 and Rest takes the other 240; Aside
  // is ignored, or its 500 would leave no room.
  EXPECT_EQ(page.Find("Row/Rest")->Rect().Size(), Vec2(240, 30));
  RectTransform& last = page.Find("Grid/Cell4")->Rect();
  // Three columns of 90 with gaps of 5 fit in 280, so the fourth cell starts the second line: its
  // centre is at 45 across and 50 + 5 + 25 = 80 down.
  EXPECT_EQ(last.AnchoredPosition(), Vec2(45, -80));

  // A position set by hand survives the steps, which shows that a layout at rest is not worked out
  // again.
  last.SetAnchoredPosition({0, 0});
  test::Step(2);
  EXPECT_EQ(last.AnchoredPosition(), Vec2(0, 0));

  page.Find("Grid/Cell1")->SetActive(false);
  page.GetInChildren<Label>()->SetText("Now a text that is far too long to stay on one line of this page");
  test::Step();
  // Without Cell1 the fourth cell is third in the first line: 2 * 95 + 45 = 235 across and 25
  // down.
  EXPECT_EQ(last.AnchoredPosition(), Vec2(235, -25));
  EXPECT_GT(page.Find("Text")->Rect().Height(), 1.9f * line);
}

// A spread row hands the room its children leave to the gaps; children that give up room to fit leave none.
TEST(Layout, ASpreadRowStandsItsChildrenEvenlyFromEndToEnd) {
  test::AddContent("templates/test", R"(
TestSpreadRow:
  rect: {size: [300, 40]}
  RowLayout: {padding: [10, 0, 20, 0], spacing: 10, widths: Fill, shrinkOnly: true, spread: true, align: Left}
  children:
    A: {rect: {anchor: left, size: [40, 30]}, LayoutElement: {width: 40, flexibleWidth: 1}}
    B: {rect: {anchor: left, size: [60, 30]}, LayoutElement: {width: 60, flexibleWidth: 1}}
    C: {rect: {anchor: left, size: [50, 30]}, LayoutElement: {width: 50, flexibleWidth: 1}}
)");
  // Left edges are measured from the row's own left edge, in the order A, B, C.
  struct Case {
    float width;
    std::vector<float> lefts, widths;
  };
  Object& row = Templates::Get("TestSpreadRow").Instantiate();
  // Room for all with 100 over: two gaps of 10 + 50. Then 10 short: each gives up a third, at the row's spacing.
  for (const Case& c :
       {Case{300, {10, 110, 230}, {40, 60, 50}}, Case{190, {10, 56.67f, 123.33f}, {36.67f, 56.67f, 46.67f}},
        Case{300, {10, 110, 230}, {40, 60, 50}}}) {
    SCOPED_TRACE(c.width);
    // The last case repeats the first on the same row, so widths that were squeezed at 190 must
    // come back in full.
    row.Rect().SetSizeDelta({c.width, 40});
    test::Step();
    for (int i = 0; i < 3; ++i) {
      const RectTransform& child = row.Child(i).Rect();
      EXPECT_NEAR(child.WorldBox().min.x - row.Rect().WorldBox().min.x, c.lefts[i], 0.01f) << child.Host().Name();
      EXPECT_NEAR(child.Width(), c.widths[i], 0.01f) << child.Host().Name();
    }
  }
  // One child alone has no gap to take the room: it stands where the row aligns it.
  row.Child(1).SetActive(false);
  row.Child(2).SetActive(false);
  test::Step();
  EXPECT_NEAR(row.Child(0).Rect().WorldBox().min.x - row.Rect().WorldBox().min.x, 10, 0.01f);
}

}  // namespace
