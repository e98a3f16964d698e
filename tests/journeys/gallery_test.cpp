/*
 * Draws three small pictures of its own and checks the verdict and the text that the gallery gives
 * for them. The pictures are listed at namespace scope, so they are there before a test runs, and
 * their names share the prefix "test-gallery-". Draw runs the ones that a name picks and returns
 * the verdict with both captured streams; the tests find complaints about a picture in stderr and
 * the closing count in stdout.
 */
#include "drive/gallery.h"

#include <cstdio>
#include <cstdlib>

#include "drive/watchdog.h"
#include "engine/scene/template.h"
#include "game_support/game_support.h"

namespace game {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// A picture whose label runs past the screen's edge, one that crashes after it said why, and one with nothing wrong.
const drive::Pictures pictures{
    {"test-gallery-breach",
     [] {
       test::AddContent("templates/test", R"(
OverTheEdge:
  extends: _Canvas
  children: {Away: {rect: {at: [400, 0], size: [600, 40]}, Label: {text: Runs out past the edge, size: 20}}}
)");
       engine::Templates::Get("OverTheEdge").Instantiate();
       test::Step(2);
     }},
    {"test-gallery-crash",
     [] {
       // stderr is unbuffered, so this text is out before abort ends the process without a normal
       // exit.
       std::fputs("about to fall over\n", stderr);
       std::abort();
     }},
    {"test-gallery-clean", [] { test::Step(2); }},
};

struct Drawn {
  bool well;
  std::string out;
  std::string err;
};

// Both captures must start before the gallery draws. `only` may be a whole name, which picks one
// picture, or a shared prefix, which picks all three.
Drawn Draw(const std::string& only, bool layoutFaults) {
  drive::Watchdog::SetLayoutFaults(layoutFaults);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const bool well = drive::DrawGallery(test::Scratch() / "gallery", only, 2);
  std::string err = testing::internal::GetCapturedStderr();
  std::string out = testing::internal::GetCapturedStdout();
  // The switch outlives this call, so it is put back for whichever test runs next.
  drive::Watchdog::SetLayoutFaults(false);
  return {well, out, err};
}

TEST(Gallery, ABreachFailsItsPictureOnlyUnderLayoutFaults) {
  const Drawn noted = Draw("test-gallery-breach", false);
  EXPECT_TRUE(noted.well) << noted.err;
  EXPECT_THAT(noted.err, AllOf(HasSubstr("note: OverTheEdge/Away \"Runs out past the edge\" lies partly off"),
                               Not(HasSubstr("is faulty"))));

  // Two of the three fail: the breach, now a fault instead of a note, and the crash. The clean one
  // must not be named in stderr.
  const Drawn faulted = Draw("test-gallery-", true);
  EXPECT_FALSE(faulted.well);
  EXPECT_THAT(faulted.err, AllOf(HasSubstr("fault: OverTheEdge/Away \"Runs out past the edge\" lies partly off"),
                                 HasSubstr("test-gallery-breach is faulty"), Not(HasSubstr("test-gallery-clean"))));
  EXPECT_THAT(faulted.out, HasSubstr("drew 3 pictures, 2 of them with faults"));
}

TEST(Gallery, APictureThatCrashesKeepsWhatItPrinted) {
  // Layout faults are off here, so the crash alone fails the picture.
  const Drawn crashed = Draw("test-gallery-crash", false);
  EXPECT_FALSE(crashed.well);
  EXPECT_THAT(crashed.err, AllOf(HasSubstr("== test-gallery-crash\nabout to fall over\n"),
                                 HasSubstr("test-gallery-crash is faulty: it crashed")));
  EXPECT_THAT(crashed.out, HasSubstr("drew 1 pictures, 1 of them with faults"));
}

}  // namespace
}  // namespace game
