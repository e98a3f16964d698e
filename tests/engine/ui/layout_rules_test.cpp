#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "support/support.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

/// A screen that breaks each rule once, beside what looks like a breach and is not.
class LayoutRules : public testing::Test {
 protected:
  LayoutRules() {
    test::AddContent("templates/test", R"(
TestScreen:
  extends: _Canvas
  children:
    Away: {rect: {at: [400, 400], size: [600, 40]}, Label: {text: This line runs out past the right edge, size: 20}}
    Shrunk: {rect: {at: [0, 300], size: [40, 20]}, Label: {text: Far too long to read, size: 20, minSize: 6}}
    Under: {rect: {at: [0, 200], size: [200, 40]}, Label: {text: Hidden, size: 20}}
    Over: {extends: _ButtonGreen, rect: {at: [0, 200]}, children: {Text: {Label: {text: Go}}}}
    Badge: {extends: _Icon, rect: {at: [-180, 200]}, Image: {sprite: icon-key}}
    Grazed: {rect: {at: [-120, 240], size: [200, 40]}, Label: {text: Just above, size: 20}}
    Backdrop: {extends: _ButtonBlue, rect: {at: [0, 100], size: [700, 60]}}
    Dimmed: {rect: {at: [0, 0], size: [200, 40]}, Label: {text: Behind the shade, size: 20}}
    Shade: {extends: _Shade}
    Front: {extends: _ButtonRed, rect: {at: [0, 0]}, children: {Text: {Label: {text: Sure}}}}
    List:
      extends: _ScrollList
      rect: {at: [0, -300], size: [400, 200]}
      children:
        Content:
          children:
            Row$n: {each: {n: 1..6}, extends: _ButtonBlue, rect: {size: [0, 100]}, LayoutElement: {height: 100}}
)");
    screen = Templates::Get("TestScreen").Instantiate();
    test::Step();
  }

  Ref<Object> screen;
};

TEST_F(LayoutRules, EachBreachNamesWhatToMoveAtEveryWidth) {
  // A backdrop wider than the screen bleeds by design; what lies under a shade belongs to the layer behind it; a list's
  // rows past its mask are clipped; a label beside an icon is not under it.
  for (const int width : {440, 540, 720}) {
    Screen::SetSize(width, 960);
    test::Step();
    EXPECT_THAT(
        driver::Breaches(),
        UnorderedElementsAre(AllOf(HasSubstr("TestScreen/Away \"This line runs"), HasSubstr("off the screen, right")),
                             AllOf(HasSubstr("TestScreen/Shrunk"), HasSubstr("under 12")),
                             AllOf(HasSubstr("TestScreen/Under \"Hidden\""), HasSubstr("covered by TestScreen/Over"))))
        << width;
  }
}

}  // namespace
