/*
 * Acts on the game as a player's hand would, by feeding input and then stepping frames so that the
 * game notices it. Time passes only through `Step`, so all waits are counted in frames of the game
 * and not by the wall clock. Waits that run out throw `Stuck`, except `StepUntil`, which returns
 * false.
 */
#include "driver/driver.h"
#include "engine/scene/frame_loop.h"

namespace driver {

using namespace engine;

namespace {

/// Two frames always hold a fixed step, in which the board reads the pointer.
constexpr int FramesToNotice = 2;

// With frames of 1/60 second, 0.6 seconds are 36 frames.
int FramesIn(float seconds) { return RoundToInt(seconds / Time::FrameSeconds); }

void Require(const std::function<bool()>& condition, float seconds, const std::string& complaint) {
  if (!StepUntil(condition, seconds)) throw Stuck(complaint);
}

std::string Quoted(std::string_view name) { return "'" + std::string(name) + "'"; }

}  // namespace

void Step(int frames) {
  for (int i = 0; i < frames; ++i) FrameLoop::Step();
}

void Wait(float seconds) { Step(FramesIn(seconds)); }

bool StepUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is asked before the first step and again after the last, so zero seconds still
  // means one look.
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

Object& Until(std::string_view name, float seconds) {
  Ref<Object> found;
  Require([&] { return static_cast<bool>(found = Find(name)); }, seconds, Quoted(name) + " never showed");
  return *found;
}

void UntilGone(std::string_view name, float seconds) {
  Require([&] { return !Find(name); }, seconds, Quoted(name) + " never went");
}

Vec2 AtRest(std::string_view name, float seconds) {
  constexpr float RestingPixels = 1.5f;
  constexpr int RestingFrames = 3;
  Vec2 point;
  int rested = 0;
  const auto isReady = [&] {
    const Ref<Object> target = Find(name);
    const bool reachable = target && IsReachable(*target);
    // Swaps in the new centre and keeps the old one to compare. An unreachable target leaves a
    // point off the screen.
    const Vec2 before = std::exchange(point, reachable ? CenterOf(*target) : Vec2(-1));
    // One jump or one covered frame starts the count again: centres at 100, 104, 105, 105 and 105
    // pixels pass at the fifth look.
    rested = reachable && Distance(before, point) < RestingPixels ? rested + 1 : 0;
    return rested == RestingFrames;
  };
  if (!StepUntil(isReady, seconds))
    throw Stuck(Quoted(name) + (Find(name) ? " could never be tapped" : " never showed"));
  return point;
}

void Tap(std::string_view name, float seconds) { TapAt(AtRest(name, seconds)); }

void TapOver(const Object& object) { TapAt(CenterOf(object)); }

void TapAt(Vec2 point) {
  Press(point);
  Release();
}

void Drag(const std::vector<Vec2>& points) {
  // `at` throws on an empty list before anything is pressed.
  Press(points.at(0));
  for (std::size_t i = 1; i < points.size(); ++i) MoveTo(points[i]);
  Release();
}

void Press(Vec2 point) {
  Input::FeedPress(point);
  Step(FramesToNotice);
}

void PressRising(Vec2 point) {
  Input::FeedRisingPress(point);
  Step(FramesToNotice);
}

void PressFinger(Vec2 point, float pressure) {
  Input::FeedPress(point, true, pressure);
  Step(FramesToNotice);
}

void PressAt(float pressure) {
  Input::FeedMove(Input::PointerPosition(), pressure);
  Step();
}

void MoveTo(Vec2 point, int frames) {
  const Vec2 start = Input::PointerPosition();
  for (int i = 1; i <= frames; ++i) {
    // Measured from the fixed start, so the last move lands on the point itself: from 0 to 100 in
    // four frames gives 25, 50, 75, 100.
    Input::FeedMove(Lerp(start, point, static_cast<float>(i) / static_cast<float>(frames)));
    Step();
  }
  // One more frame with the pointer at rest, before a release can follow.
  Step();
}

void Release() {
  Input::FeedRelease();
  Step(FramesToNotice);
}

void Wheel(Vec2 point, float notches) {
  Input::FeedMove(point);
  Input::FeedWheel({0, notches});
  Step();
}

void PressKey(Key key) {
  // Down and up are fed together, with no frame between them.
  Input::FeedKey(key, true);
  Input::FeedKey(key, false);
  Step(1 + FramesToNotice);
}

void Type(const std::string& text) {
  Input::FeedText(text);
  Step();
}

}  // namespace driver
