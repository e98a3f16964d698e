/*
 * Exercises the smaller interface widgets on one shared stage described by a template, each test
 * building its own copy. Grid tests plug in a data source that supplies cells and logs each
 * callback as a short string, so the order of events can be compared as a list. Touches reach the
 * grid either through the engine's input feed or as SDL events pushed into the real event queue.
 * The remaining tests set a state on a bar, segments, scroll view or safe area and read back the
 * resulting layout or visibility.
 */
#include <SDL.h>

#include "engine/input/event_pump.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_scaler.h"
#include "support/support.h"
#include "ui/screen/screen_fit.h"
#include "ui/widgets/button_force_touch.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/segmented_control.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;

constexpr char Stage[] = R"(
TestCell: {extends: _TouchArea, Button: {}, ButtonForceTouch: {}}
TestStage:
  extends: _Canvas
  tag: MainCanvas
  EventSystem: {}
  ScreenFit: {}
  children:
    Grid: {rect: {size: [340, 400]}, GridLayout: {cellSize: 100, spacing: 10, padding: 5}, GridView: {}}
    Bar:
      extends: _Bar
      ProgressBar:
        {backgroundProgressBar: ., progressBar: Fill, percentageLabel: Text, upgradeArrow: Arrow, spriteEmpty: bar-well}
      children: {Arrow: {extends: _Icon}}
    Segments:
      rect: {anchor: top}
      SegmentedControl:
        segmentedIndicator: Indicator
        entries: [{menu: A, button: ToA, text: ToA/Text}, {menu: B, button: ToB, text: ToB/Text}]
      children:
        Indicator: {rect: {}}
        A: {rect: {}}
        B: {rect: {}}
        ToA: {extends: _SmallButtonBlue, rect: {at: [-100, 0]}}
        ToB: {extends: _SmallButtonBlue, rect: {at: [100, 0]}}
    List:
      rect: {anchor: bottom, size: 200}
      MobileScrollRect:
        {content: Rows, viewport: View, verticalScrollbar: Scrollbar, scrollbarVisibility: AutoHideAndExpandViewport, scrollbarSpacing: 3}
      children:
        View: {rect: fill, children: {Rows: {rect: {anchor: fill-top, size: [0, 500]}}}}
        Scrollbar: {extends: _ScrollBar}
    Safe:
      rect: {}
      CanvasChildSafeArea: {}
      children: {Unsafe: {rect: {}, CanvasUnsafeArea: {bottom: false}}}
)";

Object& BuildStage() {
  AddContent("templates/test", Stage);
  Object& stage = Templates::Get("TestStage").Instantiate();
  // Two steps let layout settle, so that callers can read sizes and positions straight away.
  Step(2);
  return stage;
}

// Stands in for the owner of a grid. `count` can be changed between reloads, and `heard` keeps the
// callbacks in the order they came.
struct Cells : Tracked, GridViewDataSource {
  int NumberOfElementsInGridView(GridView&) override { return count; }
  Ref<Object> GridObjectForIndex(int index, GridView& grid) override {
    const Ref<Object> cell = grid.DequeueGridObjectAtIndex(index);
    // The grid may have no cell to reuse for this index, and then a new one is made from the
    // template.
    return cell ? cell : Template<>("TestCell").Instantiate();
  }
  void GridObjectWasSelectedAtIndex(int index, GridView&) override { heard.push_back("tap " + std::to_string(index)); }
  void GridObjectForceTouchBegin(int, GridView&) override { heard.emplace_back("begin"); }
  void GridObjectForceTouchEnd(int, GridView&, bool cancelled) override {
    heard.emplace_back(cancelled ? "cancel" : "end");
  }

  int count = 7;
  std::vector<std::string> heard;
};

TEST(GridView, ReusesOrReplacesItsCellsAndReportsEachTapOnce) {
  const auto grid = BuildStage().GetInChildren<GridView>();
  Cells cells;
  grid->SetDataSource(&cells);
  grid->ReloadData();
  // Inside a padding of 5 on each side, a width of 340 leaves 330, which holds three cells of 100
  // with two gaps of 10. Seven cells therefore take three rows: 3 * 100 + 2 * 10 + 2 * 5 = 330.
  EXPECT_EQ(grid->CalculateHeight(), 330);

  cells.count = 2;
  grid->ReloadData();
  Step();
  // An ordinary reload keeps the surplus cells and hides them, whereas the forced one below leaves
  // just the two that are needed.
  EXPECT_FALSE(grid->ChildGridObjectForIndex(2)->IsActive());
  driver::TapOver(*grid->ChildGridObjectForIndex(1));
  EXPECT_THAT(cells.heard, ElementsAre("tap 1"));

  grid->ForceReloadData();
  Step();
  EXPECT_EQ(grid->ChildCount(), 2);
}

TEST(GridView, AHardPressIsNoTap) {
  const auto grid = BuildStage().GetInChildren<GridView>();
  Cells cells;
  grid->SetDataSource(&cells);
  grid->ReloadData();
  Step();
  Input::SetSupportsPressure(true);
  const Vec2 point = driver::CenterOf(*grid->ChildGridObjectForIndex(0));
  // Released at a pressure of 3 the hard press has begun but is cancelled, at 5 it runs to its
  // end, and at 1 it stays a tap. Neither of the first two may add a tap of its own.
  for (const float pressure : {3.f, 5.f, 1.f}) {
    Input::FeedPress(point, true);
    Input::FeedMove(point + Vec2(1), pressure);
    Input::FeedRelease();
    Step(5);
  }
  EXPECT_THAT(cells.heard, ElementsAre("begin", "cancel", "begin", "end", "tap 0"));
}

/// Touches and clicks as the desktop hands them to the game, on a hard-pressable cell.
class DesktopEvents : public testing::Test {
 protected:
  DesktopEvents() {
    // Made once and shared by the tests of this fixture. The attribute keeps its destructor from
    // running when the program exits.
    [[clang::no_destroy]] static Window window(
        {.width = Screen::Width(), .height = Screen::Height(), .offscreen = true});
    this->window = &window;
    grid = BuildStage().GetInChildren<GridView>();
    grid->SetDataSource(&cells);
    grid->ReloadData();
    Step();
    cell = driver::CenterOf(*grid->ChildGridObjectForIndex(0));
  }

  void Finger(SDL_EventType type, float pressure, Vec2 nudge = {}) {
    SDL_Event event{.type = type};
    const Vec2 at = cell + nudge;
    event.tfinger = {.type = type,
                     .touchId = 1,
                     .fingerId = 7,
                     .x = at.x / Screen::Width(),
                     .y = 1 - at.y / Screen::Height(),
                     .pressure = pressure};
    Pump(event);
  }
  void RightButton(bool down) {
    SDL_Event event{};
    event.button = {.type = static_cast<Uint32>(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                    .button = SDL_BUTTON_RIGHT,
                    .state = static_cast<Uint8>(down ? SDL_PRESSED : SDL_RELEASED),
                    .x = static_cast<Sint32>(cell.x),
                    .y = static_cast<Sint32>(Screen::Height() - cell.y)};
    Pump(event);
  }
  void Pump(SDL_Event& event) {
    // SDL returns 1 when the event was queued, 0 when it was filtered out and a negative number on
    // failure. A failed assertion leaves this helper but not the test that called it.
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    PumpEvents(*window);
    Step(2);
  }
  // Hands over the log and empties it, so each expectation sees just what came since the last one.
  std::vector<std::string> Heard() { return std::exchange(cells.heard, {}); }

  Window* window;
  Cells cells;
  Ref<GridView> grid;
  Vec2 cell;
};

TEST_F(DesktopEvents, ATouchIsAnOrdinaryPressHoweverHardTheScreenReadsItUntilItPressesHarder) {
  for (const float began : {0.3f, 0.5f, 0.8f, 0.9f, 0.95f, 1.f}) {
    Finger(SDL_FINGERDOWN, began);
    Finger(SDL_FINGERMOTION, began - 0.02f, {1, 0});
    // Readings waver by 0.02 around the first one, and the cap keeps a touch that began at 1 from
    // exceeding the scale. What counts is the rise from where the touch began, so even a start at
    // 1 is a tap.
    Finger(SDL_FINGERMOTION, std::min(began + 0.02f, 1.f), {2, 0});
    Finger(SDL_FINGERMOTION, began, {2, 0});
    Finger(SDL_FINGERUP, began, {2, 0});
    EXPECT_THAT(Heard(), ElementsAre("tap 0")) << "a touch that began at " << began;
  }

  // Pressed harder, from an ordinary touch low or high on the screen's scale, up to what it reads at its hardest.
  const std::vector<std::pair<float, std::vector<float>>> presses{
      {0.3f, {0.35f, 0.45f, 0.6f, 0.75f}}, {0.8f, {0.85f, 0.9f, 0.95f, 1}}, {0.95f, {0.97f, 0.985f, 1}}};
  for (const auto& [began, harder] : presses) {
    Finger(SDL_FINGERDOWN, began);
    for (const float reading : harder) Finger(SDL_FINGERMOTION, reading);
    // The hard press ends while the finger is still down, and lifting it afterwards must report
    // nothing more.
    EXPECT_THAT(Heard(), ElementsAre("begin", "end")) << "pressed hard from " << began;
    Finger(SDL_FINGERUP, harder.back());
    EXPECT_THAT(Heard(), ElementsAre()) << "and no tap, from " << began;
  }
}

TEST_F(DesktopEvents, TheRightButtonClickedIsATapAndHeldIsAHardPress) {
  RightButton(true);
  RightButton(false);
  EXPECT_THAT(Heard(), ElementsAre("tap 0"));

  RightButton(true);
  Wait(1.2f);
  // Both events arrive before the button is released, as with a finger pressed hard.
  EXPECT_THAT(Heard(), ElementsAre("begin", "end"));
  RightButton(false);
  EXPECT_THAT(Heard(), ElementsAre());
}

TEST(ProgressBar, ItsArrowBouncesOnlyWhileItIsFull) {
  const auto bar = BuildStage().GetInChildren<ProgressBar>();
  // Progress beyond the end is shown as 100 percent, not 130.
  bar->SetProgress(1.3f, true);
  EXPECT_THAT(bar->percentageLabel->Text(), testing::StartsWith("100"));
  EXPECT_TRUE(StepUntil([&] { return bar->upgradeArrow->Rect().AnchoredPosition().y > 5; }, 3));

  // Emptied before the next bounce could begin.
  bar->SetProgress(0);
  // Full and emptied again without a step in between, so a bounce that the full bar asked for must
  // not start later.
  bar->SetProgress(1);
  bar->SetProgress(0.4f, true);
  // The new value is reported at once, even though the bar is asked to animate towards it.
  EXPECT_EQ(bar->Progress(), 0.4f);
  Wait(2);
  EXPECT_FALSE(bar->AnimationPlaying() || bar->upgradeArrow->Host().IsActive());
}

TEST(SegmentedControl, ShowsAndReportsTheChosenSegment) {
  const auto control = BuildStage().GetInChildren<SegmentedControl>();
  std::vector<int> heard;
  control->OnSegmentIndexSelected.Listen(control, [&] { heard.push_back(control->SelectedSegmentIndex()); });
  // There are two segments, so 5 is brought down to the last index, 1. Setting the index from code
  // is reported just as a tap is, which makes the log 1 and then 0.
  control->SetSelectedSegmentIndex(5);
  driver::Tap("ToA");
  EXPECT_THAT(heard, ElementsAre(1, 0));
  EXPECT_TRUE(control->entries[0].menu->IsActive() && !control->entries[1].menu->IsActive());
}

TEST(MobileScrollRect, ItsViewportMakesRoomOnlyForABarThatIsNeeded) {
  const Object& view = *BuildStage().Find("List/View");
  // Rows 500 high do not fit a list of 200, so the bar takes 12 and the spacing 3, leaving 185. At
  // a height of 100 they fit, and the view gets the full 200 back.
  EXPECT_EQ(view.Rect().Width(), 200 - 12 - 3);
  view.Child(0).Rect().SetHeight(100);
  Step(2);
  EXPECT_EQ(view.Rect().Width(), 200);
}

TEST(ScreenFit, AThinScreenShiftsTheMatchAndANotchShrinksTheSafeArea) {
  // The size and safe area are set before the stage is built, so its scaler and insets start from
  // them.
  Screen::SetSize(460, 1000);
  Screen::SetSafeArea({{0, 25}, {460, 950}});
  const Object& stage = BuildStage();
  EXPECT_TRUE(ScreenFit::ThinDevice());
  EXPECT_FLOAT_EQ(stage.Get<CanvasScaler>()->Match(), 0.46f);
  // The safe area leaves out 50 pixels at the top and 25 at the bottom, which are 48 and 24 canvas
  // units here. `Unsafe` sets `bottom: false`, so it wins back the top and still keeps clear of
  // the lower 24.
  EXPECT_NEAR(stage.Find("Safe")->Rect().Height(), stage.Rect().Height() - 48 - 24, 0.01f);
  EXPECT_NEAR(stage.Find("Safe/Unsafe")->Rect().Height(), stage.Rect().Height() - 24, 0.01f);
}

}  // namespace
}  // namespace test
