#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/render/quad.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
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
            Row$n: {each: {n: 1..6}, extends: _ButtonBlue, rect: {size: [0, 100]}, LayoutElement: {height: 100}, children: {Text: {Label: {text: Row $n}}}}
    Header: {rect: {at: [0, -220], size: [400, 50]}, Image: {sprite: panel-dark}}
    Middle: {extends: _ButtonGreen, rect: {at: [0, -280]}, children: {Text: {Label: {text: Mid}}}}
    Dated: {rect: {at: [0, -120], size: [300, 30]}, Label: {text: Defeated on 02/11, size: 20, align: Right}}
    Sword: {extends: _Icon, rect: {at: [150, -120], size: 30}, Image: {sprite: icon-key}}
    Priced: {rect: {at: [0, -170], size: [300, 30]}, Label: {text: Costs a key, size: 20}}
    Plate: {rect: {at: [60, -170], size: [60, 40]}, Image: {}, children: {Key: {extends: _Icon, rect: {size: 30}, Image: {sprite: icon-key}}}}
    Menu:
      rect: {at: [-60, -170], size: [60, 40]}
      CanvasGroup: {}
      Image: {}
      children: {Key: {extends: _Icon, rect: {size: 30}, Image: {sprite: icon-key}}}
    Boxed: {rect: {at: [0, -220], size: [160, 30]}, Label: {text: Under a sheet, size: 20}}
    Popup:
      rect: fill
      CanvasGroup: {}
      children:
        Sheet: {rect: {at: [0, -220], size: [200, 40]}, Image: {}, children: {Key: {extends: _Icon, rect: {size: 30}, Image: {sprite: icon-key}}}}
    Title: {rect: {at: [0, 440], size: [1000, 100]}, Label: {text: A title far wider than any screen, size: 80, wrap: false, shrink: false}}
    # Captions whose own colour is clear, as while their characters are written out one by one in colours of their own.
    Written: {rect: {at: [0, 150], size: [1000, 30]}, Label: {text: A caption written out so far that it runs past both sides of every screen, size: 24, color: "#ffffff00", wrap: false, shrink: false}}
    Unwritten: {rect: {at: [0, 150], size: [1000, 30]}, Label: {text: A caption not yet written out that would run past both sides too, size: 24, color: "#ffffff00", wrap: false, shrink: false}}
    Raised: {extends: _ButtonGreen, rect: {at: [0, 760]}, children: {Text: {Label: {text: Up}}}}
    Caption: {rect: {at: [0, 360], size: [200, 40]}, Label: {text: Half hidden, size: 20}}
    Pill: {rect: {at: [80, 360], size: [100, 40]}, Image: {sprite: panel-dark}}
    Faded: {rect: {at: [-120, 330], size: [200, 40]}, Label: {text: Under a group, size: 20}}
    Group: {rect: {at: [-70, 330], size: [40, 40]}, CanvasGroup: {}, children: {Badge: {extends: _Icon, rect: fill, Image: {sprite: icon-key}}}}
    Counter: {rect: {at: [150, 300], size: [60, 40]}, Label: {text: "x18", size: 30}}
    Turns: {rect: {at: [170, 300], size: [40, 40]}, Canvas: {}, Label: {text: "3", size: 30}}
    Echoed: {rect: {at: [150, 250], size: [100, 40]}, Label: {text: Nice, size: 30}}
    Echo: {rect: {at: [151, 251], size: [100, 40]}, Label: {text: Nice, size: 30}}
    Told: {rect: {at: [150, -60], size: [80, 40]}, Label: {text: Beneath, size: 24}}
    Notice: {rect: {at: [150, -60], size: [80, 40]}, Label: {text: Saved, size: 24}, children: {Pill: {SpriteRenderer: {sprite: pill-dark}}}}
    Named: {rect: {at: [-150, -20], size: [100, 40]}, Label: {text: Gloop, size: 24}}
    Word: {tag: Announcement, rect: {at: [-150, -20], size: [120, 40]}, Canvas: {}, children: {Text: {rect: fill, Label: {text: Awesome!, size: 30}}}}
    # A pager that slides its pages sideways: the next one waits past the right edge.
    Pages:
      rect: fill
      ScrollView: {content: Row, vertical: false}
      children:
        Row:
          rect: fill
          children:
            Here: {rect: fill, children: {Lifted: {extends: _ButtonGreen, rect: {at: [0, 900]}, children: {Text: {Label: {text: Lifted}}}}}}
            Next: {rect: {anchor: right, pivot: [0, 0.5], size: [300, 200]}, children: {Later: {extends: _ButtonBlue, children: {Text: {Label: {text: Later}}}}}}
    Drawer:
      rect: {anchor: right, pivot: [0, 0.5], at: [-20, -40], size: [300, 60]}
      children: {Tucked: {extends: _ButtonBlue, rect: {anchor: left, pivot: [0, 0.5], at: [40, 0], size: [100, 50]}}}
    Still:
      extends: _ScrollList
      rect: {at: [0, -400], size: [400, 120]}
      children:
        Content:
          children:
            Row: {rect: {size: [0, 100]}, LayoutElement: {height: 100}, Label: {text: Area one, size: 20}}
    Play: {extends: _ButtonGreen, rect: {at: [0, -425]}, children: {Text: {Label: {text: Play}}}}
TestMedal:
  rect: {at: [-200, -150], size: [40, 40]}
  Image: {sprite: icon-key, mode: Simple}
  children:
    Turns: {rect: {size: [30, 30]}, Label: {text: "3", size: 20}}
)");
    screen = Templates::Get("TestScreen").Instantiate();
    // Two copies of one frame stacked on the same spot, as when a screen is built twice: each names the other's path.
    for (int copy = 0; copy < 2; ++copy) Templates::Get("TestMedal").Instantiate(screen);
    test::Step();
  }

  /// Writes out the first caption's characters in white, as its animation does while the caption's colour stays clear.
  void WriteOutCaption() {
    for (Color32& color : screen->Find("Written")->Get<Label>()->Mesh().colors) color = Color32::From(Color::White());
  }

  Ref<Object> screen;
};

TEST_F(LayoutRules, EachBreachNamesWhatToMoveAtEveryWidth) {
  // A backdrop wider than the screen bleeds by design, a title does not; what lies under a shade belongs to the layer
  // behind it; a list's rows past its mask are clipped and slide under the bar at its top edge, while a button in the
  // middle of a list lies on its row, and a bar lies on the rows of a list that cannot scroll; a label beside an icon
  // is not under it; text under a popup's sheet, or in part under a menu that fades in over it, belongs to the layer
  // behind it, while a canvas group alone makes no layer. An icon is held to the text's ink; a plate and a sliced pill
  // that hide the text in part lie on it, and so does another text on a canvas of its own, though not the text's own
  // echo nor a notice on its own pill nor an announcement flying over the battle; a frame stacked on its twin hides the
  // twin's text, though both have one path; a button wholly past the top is lost, on a pager's page in view too, while
  // one tucked in a drawer that waits at the edge or on the pager's next page is not. A caption whose colour is clear
  // shows by its characters' own colours: written out, it runs past both sides; not yet written out, it shows nothing.
  for (const int width : {440, 540, 720}) {
    Screen::SetSize(width, 960);
    test::Step();
    WriteOutCaption();
    EXPECT_THAT(
        driver::Breaches(),
        UnorderedElementsAre(
            AllOf(HasSubstr("TestScreen/Away \"This line runs"), HasSubstr("off the screen, right")),
            AllOf(HasSubstr("TestScreen/Shrunk"), HasSubstr("under 12")),
            AllOf(HasSubstr("TestScreen/Under \"Hidden\""), HasSubstr("covered by TestScreen/Over")),
            AllOf(HasSubstr("TestScreen/Dated \"Defeated on"), HasSubstr("covered by TestScreen/Sword")),
            AllOf(HasSubstr("TestScreen/Priced"), HasSubstr("covered by TestScreen/Plate ")),
            AllOf(HasSubstr("TestScreen/Title \"A title far"), HasSubstr("off the screen, left by"),
                  HasSubstr("right by")),
            AllOf(HasSubstr("TestScreen/Written \"A caption written"), HasSubstr("off the screen, left by"),
                  HasSubstr("right by")),
            AllOf(HasSubstr("TestScreen/Counter \"x18\""), HasSubstr("covered by TestScreen/Turns \"3\"")),
            AllOf(HasSubstr("TestScreen/Raised "), HasSubstr("wholly off the screen, above the top")),
            AllOf(HasSubstr("TestScreen/Raised/Text \"Up\""), HasSubstr("wholly off the screen, above the top")),
            AllOf(HasSubstr("TestScreen/Pages/Row/Here/Lifted "), HasSubstr("wholly off the screen, above the top")),
            AllOf(HasSubstr("TestScreen/Pages/Row/Here/Lifted/Text \"Lifted\""),
                  HasSubstr("wholly off the screen, above the top")),
            AllOf(HasSubstr("TestScreen/Caption \"Half hidden\""), HasSubstr("covered by TestScreen/Pill ")),
            AllOf(HasSubstr("TestScreen/Faded \"Under a group\""), HasSubstr("covered by TestScreen/Group/Badge ")),
            AllOf(HasSubstr("TestScreen/Still/Content/Row \"Area one\""), HasSubstr("covered by TestScreen/Play ")),
            AllOf(HasSubstr("TestScreen/List/Content/Row1/Text \"Row 1\""), HasSubstr("covered by TestScreen/Middle ")),
            AllOf(HasSubstr("TestScreen/TestMedal/Turns \"3\""), HasSubstr("covered by TestScreen/TestMedal "))))
        << width;
  }
}

}  // namespace
