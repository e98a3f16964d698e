/*
 * Drives the immediate-mode GUI with simulated pointer input and checks returned state and pixels.
 * A component calls a test's lambda from OnGui, so the interface is described anew as frames are
 * stepped, and locals captured by reference carry clicks, ticks and scroll offsets back to the
 * test. Those locals must outlive the frames.
 */
#include "engine/gui/gui.h"

#include "../render/stage.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "support/support.h"

namespace engine {
namespace {

struct Describer : Component {
  void OnGui() override { describe(); }
  std::function<void()> describe;
};

Describer& Describe(std::function<void()> describe) {
  auto& describer = Object::Create("Gui").Add<Describer>();
  // The function has to be set before the first step, since OnGui calls it without checking and an
  // empty std::function throws.
  describer.describe = std::move(describe);
  test::Step(4);
  return describer;
}

/// The points count from the top left.
void Drag(Vec2 from, Vec2 to) {
  // Input counts y from the bottom, hence the flip. Steps between the events let the GUI see
  // press, move and release in separate frames. Equal ends make a plain click.
  Input::FeedPress({from.x, Screen::Size().y - from.y});
  test::Step(2);
  Input::FeedMove({to.x, Screen::Size().y - to.y});
  test::Step(2);
  Input::FeedRelease();
  test::Step(2);
}

TEST(Gui, AScaledButtonTakesClicksWhileEnabled) {
  int clicks = 0;
  bool enabled = true;
  Describe([&] {
    gui::Current() = {.enabled = enabled, .scale = 2};
    gui::BeginArea({100, 100, 100, 100});
    clicks += gui::Button("Go", {.minHeight = 50});
    gui::EndArea();
  });
  // Scale 2 puts the area at 200 to 400 on screen and the button's 50 units at 200 to 300 in
  // height, so this point hits. The next one would lie inside an unscaled area but misses.
  Drag({300, 280}, {300, 280});
  Drag({150, 150}, {150, 150});
  enabled = false;
  Drag({300, 280}, {300, 280});
  EXPECT_EQ(clicks, 1);
}

TEST(Gui, AWindowIsDraggedAndItsListScrollsAboveItsButtons) {
  gui::Rect rect{20, 20, 400, 300};
  Vec2 scroll;
  bool ticked = false;
  Describe([&] {
    rect = gui::Window(1, rect, "Console", [&] {
      scroll = gui::BeginScrollView(scroll);
      for (int line = 0; line < 100; ++line) gui::Label("Line " + std::to_string(line));
      gui::EndScrollView();
      gui::BeginHorizontal();
      ticked = gui::Toggle(ticked, "Collapse");
      gui::Button("Clear");
      gui::EndHorizontal();
    });
  });
  // The window ends at y = 320, so the toggle is near its bottom edge although 100 lines come
  // before it: the list gives way to the buttons.
  Drag({40, 300}, {40, 300});
  EXPECT_TRUE(ticked);

  Drag({200, 30}, {230, 130});
  // The title bar was dragged by (30, 100), which moves the origin from (20, 20) and leaves the
  // size alone.
  EXPECT_EQ(rect, (gui::Rect{50, 120, 400, 300}));

  // This puts the pointer over the list before the wheel turns.
  Drag({200, 250}, {200, 250});
  Input::FeedWheel({0, -2});
  test::Step(3);
  EXPECT_GT(scroll.y, 0);
}

TEST(Gui, ShowsOnlyWhileDescribedAndSurvivesAnOpenGroup) {
  Describer& describer = Describe([] {
    gui::BeginArea({0, 0, 540, 960}, "Popup");
    // Neither group is closed, and the frame must still be drawn.
    gui::BeginHorizontal();
  });
  EXPECT_NE(test::PixelAt(test::Shoot(), {0, 0}), (Color32{0, 0, 0}));
  describer.SetEnabled(false);
  test::Step();
  EXPECT_EQ(test::PixelAt(test::Shoot(), {0, 0}), (Color32{0, 0, 0}));
}

}  // namespace
}  // namespace engine
