/*
 * Checks when routines start, resume and end, by noting a line before and after a wait.
 * StartRoutine runs a routine up to its first wait at once, and the rest follows as the test steps
 * the frame loop. Heard() empties the notes between checks.
 */
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "probe.h"
#include "support/support.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

template <class Awaited>
Routine NoteAround(std::string name, Awaited awaited) {
  heard.push_back(name + " begins");
  co_await std::move(awaited);
  heard.push_back(name + " ends");
}

Routine Call(std::function<void()> action) {
  co_await NextFrame();
  action();
  heard.emplace_back("rest of the step");
  co_await NextFrame();
  heard.emplace_back("next step");
}

Routine Instant() { co_return; }

class Routines : public testing::Test {
 protected:
  // host is made before this body runs, so its Awake, OnEnable and Start are dropped here.
  Routines() {
    Step();
    Heard();
  }

  Probe& host = MakeProbe("Host");
};

TEST_F(Routines, RunTheirFirstStepAtOnceAndNestWithoutLosingFrames) {
  host.StartRoutine(NoteAround("outer", NoteAround("inner", Seconds(0.25f))));
  EXPECT_THAT(Heard(), ElementsAre("outer begins", "inner begins"));
  // The wait of 0.25 seconds ends on the fifteenth step, and outer goes on in that same step.
  Step(14);
  EXPECT_THAT(Heard(), IsEmpty());
  Step();
  EXPECT_THAT(Heard(), ElementsAre("inner ends", "outer ends"));
  EXPECT_FALSE(host.StartRoutine(Instant()).IsRunning());
}

TEST_F(Routines, NeverResumeInTheFrameOfTheirWaitUnlessATweenEndedInIt) {
  // Tweens run after Update in a frame, so the empty sequence ends at once and frees its waiter.
  // The other three are over already, yet their waiters resume in the next frame.
  Probe::on["Host.Update"] = [](Probe& self) {
    self.StartRoutine(NoteAround("child", Instant()));
    self.StartRoutine(NoteAround("null", RoutineHandle()));
    self.StartRoutine(NoteAround("dead", Tween()));
    self.StartRoutine(NoteAround("tween", tween::Sequence(&self)));
    Heard();
  };
  Step();
  EXPECT_THAT(Heard(), ElementsAre("tween ends"));
  Step();
  EXPECT_THAT(Heard(), ElementsAre("child ends", "null ends", "dead ends"));
}

TEST_F(Routines, FollowTheTimeScaleUnlessTheyWaitForRealSeconds) {
  Time::SetScale(0);
  host.StartRoutine(NoteAround("scaled", Seconds(0.1f)));
  host.StartRoutine(NoteAround("real", RealSeconds(0.1f)));
  Heard();
  Wait(1);
  EXPECT_THAT(Heard(), ElementsAre("real ends"));
  // At this scale one step covers the 0.1 seconds.
  Time::SetScale(10);
  Step();
  EXPECT_THAT(Heard(), ElementsAre("scaled ends"));
}

TEST_F(Routines, DieWithTheirHostAlsoFromInsideAndReleaseTheirWaiters) {
  // The host goes inactive inside the routine's own step: that step runs to its next wait and no
  // further.
  const RoutineHandle dying = host.StartRoutine(Call([this] { host.Host().SetActive(false); }));
  StartRoutine(Owner::Program(), NoteAround("waiter", dying));
  Heard();
  Step(3);
  EXPECT_THAT(Heard(), ElementsAre("Host.OnDisable", "rest of the step", "waiter ends"));
  dying.Stop();
  // On an inactive host a routine doesn't even begin.
  EXPECT_FALSE(host.StartRoutine(NoteAround("inactive", NextFrame())).IsRunning());
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Routines, AnExceptionEndsOneAndStoppingOneStopsItsChild) {
  const LogCapture log;
  host.StartRoutine(NoteAround("survivor", Call([] { throw std::runtime_error("broken"); })));
  host.StartRoutine(NoteAround("stopped", NoteAround("child", NextFrame()))).Stop();
  Heard();
  Step(3);
  EXPECT_THAT(Heard(), ElementsAre("survivor ends"));
  EXPECT_EQ(log.Count("broken"), 1);
}

TEST_F(Routines, AMethodEndsWithItsObjectWhereverItRuns) {
  struct Guest : Tracked {
    Routine Count() {
      for (;; ++steps) co_await NextFrame();
    }
    int steps = 0;
  };
  auto guest = std::make_unique<Guest>();
  const RoutineHandle handle = host.StartRoutine(guest->Count());
  Step(2);
  EXPECT_EQ(guest->steps, 2);
  guest.reset();
  Step();
  EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
}  // namespace test
