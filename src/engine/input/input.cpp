/*
 * Turns fed input into a state that holds still for a whole frame. The `Feed` functions queue
 * small actions; `BeginFrame` clears what lasts one frame and then runs the queue from the front
 * until an action returns false. That action stays first and holds back all behind it, so the
 * order survives across frames. The queries just read `state`.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>

#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

// Changes at most once a frame, so a press and release fed together show as held in one frame and
// released in the next, instead of cancelling out.
struct Switch {
  bool held = false;
  bool changed = false;

  /// Returns false when the change must wait for the next frame.
  bool Set(bool value) {
    // A repeat of the present value is done at once and does not show as a new change.
    if (value == held) return true;
    if (changed) return false;
    held = value;
    return changed = true;
  }
};

struct InputState {
  Vec2 position;
  Vec2 delta;
  Vec2 wheel;
  Switch button;
  bool isFinger = false;
  float pressure = 1;
  /// The press is a rising one.
  bool rising = false;
  bool moved = false;
  bool pressed = false;
  bool supportsPressure = true;
  std::array<Switch, static_cast<int>(Key::Count)> keys;
  std::string typed;
  /// Each applies itself, or returns false to wait for the next frame.
  std::deque<std::function<bool()>> queue;
};

InputState state;

// `at` throws for `Key::Count`, which has no switch.
Switch& SwitchOf(Key key) { return state.keys.at(static_cast<int>(key)); }

// The flags must be cleared before the queue runs, because its actions test them. A press, a move
// and a release fed together take three frames, one each.
void BeginFrame() {
  state.delta = state.wheel = {};
  state.button.changed = state.moved = false;
  // A rising press has been held for the frame that has passed; the press itself showed at 1.
  state.pressed = state.rising && state.button.held && state.pressure < Input::HardestPressure;
  if (state.pressed) {
    // At 60 frames a second this adds 0.05 a frame, so the hardest press is reached after about
    // 1.9 seconds.
    state.pressure =
        std::min(Input::HardestPressure, state.pressure + Input::RisingPressurePerSecond * Time::UnscaledDelta());
  }
  for (Switch& key : state.keys) key.changed = false;
  state.typed.clear();
  while (!state.queue.empty() && state.queue.front()()) state.queue.pop_front();
}

const bool attached = FrameLoop::Attach(Phase::Platform, BeginFrame);

}  // namespace

Vec2 Input::PointerPosition() { return state.position; }
Vec2 Input::PointerDelta() { return state.delta; }
bool Input::PointerHeld() { return state.button.held; }
bool Input::PointerDown() { return state.button.held && state.button.changed; }
bool Input::PointerUp() { return !state.button.held && state.button.changed; }
Vec2 Input::Wheel() { return state.wheel; }
bool Input::SupportsPressure() { return state.supportsPressure; }

std::optional<Touch> Input::FirstTouch() {
  // The frame of the release still yields a touch, so that `Ended` is seen once.
  if (!state.isFinger || (!PointerHeld() && !PointerUp())) return std::nullopt;
  // As on a screen, a finger that presses harder moves.
  const TouchPhase held = state.moved || state.pressed ? TouchPhase::Moved : TouchPhase::Stationary;
  return Touch{state.position,
               PointerDown() ? TouchPhase::Began
               : PointerUp() ? TouchPhase::Ended
                             : held,
               state.pressure};
}

bool Input::KeyHeld(Key key) { return SwitchOf(key).held; }
bool Input::KeyDown(Key key) { return SwitchOf(key).held && SwitchOf(key).changed; }
bool Input::KeyUp(Key key) { return !SwitchOf(key).held && SwitchOf(key).changed; }
const std::string& Input::TypedText() { return state.typed; }

void Input::FeedMove(Vec2 position, std::optional<float> pressure) {
  state.queue.emplace_back([=] {
    // Waits out the frame of a press or release, which keeps the position it happened at.
    if (state.button.changed) return false;
    // Several moves in one frame add up: from 0 to 3 and then to 5 gives 3 + 2.
    state.delta += position - std::exchange(state.position, position);
    // A rising press gets its pressure from `BeginFrame`, so a fed one must not overwrite it.
    if (pressure && !state.rising) state.pressure = std::clamp(*pressure, 0.f, HardestPressure);
    return state.moved = true;
  });
}

namespace {

void FeedPressOf(Vec2 position, bool isFinger, float pressure, bool rising) {
  state.queue.emplace_back([=] {
    if (!state.button.Set(true)) return false;
    state.position = position;
    // The jump from the pointer's last position to the press is not a movement.
    state.delta = {};
    state.isFinger = isFinger;
    state.rising = rising;
    state.pressure = pressure;
    return true;
  });
}

}  // namespace

void Input::FeedPress(Vec2 position, bool isFinger, float pressure) {
  FeedPressOf(position, isFinger, std::clamp(pressure, 0.f, HardestPressure), false);
}

void Input::FeedRisingPress(Vec2 position) { FeedPressOf(position, true, 1, true); }

void Input::FeedRelease() {
  // After a move, `Set` is not even tried until the next frame, so the last position shows while
  // still held.
  state.queue.emplace_back([] { return !state.moved && state.button.Set(false); });
}

void Input::FeedWheel(Vec2 notches) {
  state.queue.emplace_back([=] {
    state.wheel += notches;
    return true;
  });
}

void Input::FeedKey(Key key, bool down) {
  state.queue.emplace_back([=] { return SwitchOf(key).Set(down); });
}

void Input::FeedText(std::string text) {
  state.queue.emplace_back([text = std::move(text)] {
    state.typed += text;
    return true;
  });
}

void Input::SetSupportsPressure(bool value) { state.supportsPressure = value; }

bool Input::IsDrained() { return state.queue.empty(); }

// This also turns `supportsPressure` back on, its default.
void Input::Reset() { state = {}; }

}  // namespace engine
