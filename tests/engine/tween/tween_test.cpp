/*
 * Checks tweens by driving time by hand and comparing a value or a string of letters. Slide moves
 * the target's x evenly, so its value shows the time played, and callbacks from Note add their
 * letter to trace, which shows what fired and in which order. Leap plays any length as one frame,
 * so several loops can fall into a single update.
 */
#include "engine/scene/frame_loop.h"
#include "engine/tween/tweens.h"
#include "support/support.h"

namespace {

using namespace engine;
using namespace engine::tween;

class Tweens : public testing::Test {
 protected:
  std::function<void()> Note(char letter) {
    return [this, letter] { trace += letter; };
  }
  float X() const { return object.LocalPosition().x; }
  Tween Slide(float to, float seconds) { return MoveLocalX(object, to, seconds).SetEase(Ease::Linear); }
  /// One frame of any length.
  static void Leap(float seconds) {
    // Leap(10) sets the scale to 40, so that a frame of 0.25 seconds plays 10; then the scale goes
    // back to 1.
    Time::SetScale(seconds / 0.25f);
    FrameLoop::Step(0.25f);
    Time::SetScale(1);
  }

  Object& object = Object::Create("Target");
  std::string trace;
};

TEST_F(Tweens, PlayFromTheNextUpdateOutQuadAndReadTheirStartWhenTheirSlotBegins) {
  // The later SetDelay(1) replaces the 9. After 1.5 seconds the first slide is halfway on from the
  // 2 it read at its start, where out-quad gives 0.75: 2 + 2 * 0.75 = 3.5.
  const Tween sequence = Sequence(object).SetDelay(9).Append(MoveLocalX(object, 4, 1));
  sequence.SetDelay(1).Append(Slide(0, 1));
  Leap(0.5f);
  object.SetLocalPosition({2, 0});
  Leap(1);
  EXPECT_FLOAT_EQ(X(), 3.5f);
  Leap(1);
  EXPECT_FLOAT_EQ(X(), 2);
  Leap(1);
  EXPECT_FALSE(sequence.IsAlive());
}

TEST_F(Tweens, ALongFrameFiresEveryCallbackInOrderOnEveryLoop) {
  const auto build = [this] {
    const Tween left =
        Sequence(object).AppendInterval(0.25f).AppendCallback(Note('b')).AppendInterval(0.5f).AppendCallback(Note('d'));
    const Tween right = Sequence(object).AppendInterval(0.5f).AppendCallback(Note('c'));
    // A loop lasts 0.75 seconds: a at 0, b at 0.25, c at 0.5, d and e at 0.75, and the slide of
    // negative length adds f there.
    Sequence(object)
        .AppendCallback(Note('a'))
        .Append(left.OnComplete(object, Note('e')))
        .Join(right)
        .Append(Slide(1, -0.3f).OnComplete(object, Note('f')))
        .SetLoops(3)
        .OnComplete(object, Note('!'));
  };
  build();
  Leap(10);
  EXPECT_EQ(std::exchange(trace, ""), "abcdefabcdefabcdef!");
  build();
  test::Wait(3);
  EXPECT_EQ(trace, "abcdefabcdefabcdef!");
}

TEST_F(Tweens, LoopsRestartFromTheFirstStartValueOrPingPong) {
  // At 4.5 seconds the third loop of 2 seconds is 0.5 in: halfway from 0 to 2, not from the 6
  // where the second loop ended.
  const Tween restarting = Sequence(object).Append(Slide(2, 1)).Append(Slide(6, 1)).SetLoops(Endless);
  Leap(4.5f);
  EXPECT_FLOAT_EQ(X(), 1);
  restarting.Rewind().Kill();

  Sequence(object)
      .Append(Slide(2, 1))
      .AppendCallback(Note('m'))
      .Append(Slide(6, 1))
      .AppendCallback(Note('e'))
      .SetLoops(2, Loop::PingPong);
  // Half a second into the way back, x is halfway from 6 to 2. The callback at the turning point
  // fires once, so the trace is mem.
  Leap(2.5f);
  EXPECT_FLOAT_EQ(X(), 4);
  Leap(5);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(trace, "mem");
}

TEST_F(Tweens, KillingSkipsCompletionUnlessAskedAndAnEndlessOneJustStops) {
  Slide(1, 1).OnComplete(object, Note('a'));
  Kill(object);
  Slide(5, 1).SetId("slide").OnComplete(object, Note('b'));
  Kill("slide", true);
  EXPECT_EQ(X(), 5);
  // SkipToEnd runs the completion but not the callback it passes, so d is heard and c is not.
  Sequence(object).AppendInterval(1).AppendCallback(Note('c')).OnComplete(object, Note('d')).SkipToEnd();
  const Tween endless = Slide(9, 1).SetLoops(Endless).OnComplete(object, Note('e'));
  endless.Complete();
  endless.Restart().Append(Tween());
  Leap(3);
  EXPECT_EQ(trace, "bd");
  EXPECT_EQ(X(), 5);
  EXPECT_EQ(AliveCount(), 0);
}

TEST_F(Tweens, ACallbackMayKillCompleteOrRestartItsOwnTween) {
  Tween self = Sequence(object);
  self.AppendCallback([&] { self.Kill(); }).AppendCallback(Note('x')).OnComplete(object, Note('y'));
  Leap(1);
  self = Sequence(object);
  self.AppendCallback([&] { self.Complete(); })
      .AppendInterval(5)
      .AppendCallback(Note('a'))
      .OnComplete(object, Note('b'));
  Leap(1);
  self = Slide(1, 1);
  self.OnComplete(object, [&] {
    trace += self.IsPlaying() ? '?' : 'c';
    // The restart happens on the first completion; on the second the trace is abcc, which ends it.
    if (trace == "abc") self.Restart();
  });
  for (int i = 0; i < 4; ++i) Leap(1);
  EXPECT_EQ(trace, "abcc");
}

TEST_F(Tweens, RunOnWhileInactiveAndDieSilentlyWithTheirTargetButSpareTheirSequence) {
  Object& other = Object::Create("Other");
  Slide(2, 2).OnComplete(other, Note('x'));
  // The sequence belongs to other, so losing the scaled object takes out that one step, without y,
  // and the sequence still reaches a.
  Sequence(other).Append(Scale(object, 3, 2).OnComplete(other, Note('y'))).AppendCallback(Note('a'));
  object.SetActive(false);
  Leap(1);
  EXPECT_FLOAT_EQ(X(), 1);
  object.Destroy();
  test::Step();
  Leap(2);
  EXPECT_EQ(trace, "a");
}

TEST_F(Tweens, ReleaseAWaitingRoutineByCompletionRewindOrKill) {
  const auto waitFor = [](Tween tween) -> Routine { co_await tween; };
  const std::function<void(Tween)> endings[] = {&Tween::Complete, &Tween::Rewind, [](Tween tween) { tween.Kill(); }};
  for (const auto& end : endings) {
    const Tween tween = Slide(1, 100).SetAutoKill(false);
    const RoutineHandle waiter = StartRoutine(object, waitFor(tween));
    test::Step(2);
    ASSERT_TRUE(waiter.IsRunning());
    end(tween);
    test::Step();
    EXPECT_FALSE(waiter.IsRunning());
  }
}

TEST_F(Tweens, PunchesAndShakesMoveAndEndOnTheStartValueAlsoBackwards) {
  const std::function<Tween()> kinds[] = {
      [&] { return PunchPosition(object, {2, 0}, 1, 0); },
      [&] { return ShakePosition(object, 1, Vec2(2)); },
      [&] { return ShakePosition(object, 1, Vec2(2)).GoTo(1).PlayBackwards(); },
  };
  object.SetLocalPosition({3, 4});
  for (const auto& make : kinds) {
    const Tween tween = make();
    Leap(0.4f);
    EXPECT_NE(object.LocalPosition(), Vec2(3, 4));
    Leap(1);
    EXPECT_EQ(object.LocalPosition(), Vec2(3, 4));
    EXPECT_FALSE(tween.IsPlaying());
  }
}

TEST(Eases, AreContinuousFromZeroToOne) {
  for (const auto& [name, value] : DescribeEnum(Ease{}).Entries()) {
    const auto ease = static_cast<Ease>(value);
    // Step jumps, so it can't keep within 0.05 between neighbouring points.
    if (ease == Ease::Step) continue;
    for (int i = 0; i < 1000; ++i)
      ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.05f) << name << i;
  }
  EXPECT_LT(Eased(Ease::InBack, 0.3f), 0);
  EXPECT_FLOAT_EQ(Eased(Ease::OutCubic, 0.5f), 0.875f);
}

}  // namespace
