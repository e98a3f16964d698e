/*
 * Moves a timeline's clock and shows the values and callbacks that lie on the way. `Advance`,
 * `Finish` and `JumpTo` make a `Pass` for a root and hand it to `Seek`, which begins the node
 * once, crosses loop borders one at a time, shows the time within the loop and then fires update
 * and completion. `ValueNode` ends that path by easing the time for its painter. A kill or a real
 * change of control raises `epoch`, so a pass that is still running finds itself ended after the
 * callback and unwinds.
 */
#include "engine/tween/tween_node.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"

namespace engine::detail {

bool TweenNode::Pass::Fire(const Callback<>& callback, Firing needs) const {
  if (firing <= needs && callback) Guarded(callback);
  return GoesOn() && root.IsAlive();
}

TweenNode::TweenNode(Owner target, double duration, Ease ease)
    : target(std::move(target)), duration(duration > 0 ? duration : 0), ease(ease) {}

double TweenNode::TotalDuration() const {
  return loops == Endless ? std::numeric_limits<double>::infinity() : duration * loops;
}

void TweenNode::Advance(double seconds) {
  if (!target.IsAliveAndStaying()) return Kill();
  if (!playing) return;
  seconds *= timeScale;
  // The delay runs in scaled time and only forwards. With 0.1 of it left, a step of 0.25 uses up
  // the 0.1 and plays the other 0.15, so no time is lost between them.
  if (!backwards && waited < delay) {
    const double rest = delay - waited;
    waited = std::min(delay, waited + seconds);
    if (seconds < rest) return;
    seconds -= rest;
  }

  const Pass pass{*this, Firing::All};
  const bool ranThrough = Seek(backwards ? position - seconds : position + seconds, pass);
  if (ranThrough && backwards && position <= 0) Rewind();
  if (completed && autoKill && !playing) Kill();
}

void TweenNode::Finish(Firing firing) {
  if (!std::isfinite(TotalDuration())) return Kill();
  ++epoch;
  backwards = false;
  waited = delay;
  if (!completed) Seek(TotalDuration(), {*this, firing});
  if (completed && autoKill) Kill();
}

void TweenNode::JumpTo(double time) {
  SetPlaying(false, false);
  waited = delay;
  Seek(time, {*this, Firing::None});
}

void TweenNode::Rewind() {
  SetPlaying(false, false);
  waited = 0;
  ++rewinds;
  Reset();
}

void TweenNode::SetPlaying(bool play, bool reverse) {
  play = play && (reverse || !completed);
  if (play && playing && reverse == backwards) return;
  ++epoch;
  playing = play;
  backwards = reverse;
}

bool TweenNode::Seek(double time, const Pass& pass) {
  if (!IsAlive()) return true;
  position = std::clamp(time, 0.0, TotalDuration());
  if (!std::exchange(begun, true)) {
    Begin();
    if (!pass.Fire(CallbackAt(Tween::Moment::Start))) return false;
  }
  if (!CrossLoops(LoopAt(position), pass)) return false;

  const bool atEnd = position >= TotalDuration() && !backwards;
  // Loop 0 skips the product, since 0 times an infinite duration would be NaN.
  if (!ShowInLoop(atEnd ? duration : position - (loop == 0 ? 0 : static_cast<double>(loop) * duration), pass))
    return false;
  if (!IsAlive()) return true;
  if (!pass.Fire(CallbackAt(Tween::Moment::Update))) return false;

  if (std::exchange(completed, atEnd) || !atEnd) return true;
  // Cleared before the callback, so that a restart from there holds and `Advance` does not kill
  // the tween afterwards.
  playing = false;
  return pass.Fire(CallbackAt(Tween::Moment::Complete), Firing::OnlyCompletions);
}

std::int64_t TweenNode::LoopAt(double time) const {
  if (duration <= 0) return 0;
  const auto index = static_cast<std::int64_t>(time / duration);
  // Three loops of 1 second end at time 3, which divides to index 3; the cap keeps it in the last
  // loop, 2.
  return loops == Endless ? index : std::min<std::int64_t>(index, loops - 1);
}

bool TweenNode::CrossLoops(std::int64_t wanted, const Pass& pass) {
  while (loop != wanted) {
    const bool forward = loop < wanted;
    if (!ShowInLoop(forward ? duration : 0, pass)) return false;
    loop += forward ? 1 : -1;
    // A ping-pong loop begins with the value on which its neighbour ended, so there is no jump to
    // show.
    if (loopKind == Loop::PingPong) continue;
    if (forward) {
      ShowStart();
    } else {
      Show(duration, {pass.root, Firing::None});
    }
  }
  return true;
}

bool TweenNode::ShowInLoop(double time, const Pass& pass) {
  const bool returning = loopKind == Loop::PingPong && loop % 2 == 1;
  return !IsAlive() || Show(returning ? duration - time : time, pass);
}

float TweenNode::EasedProgress(double time) const {
  const float progress = duration > 0 ? static_cast<float>(time / duration) : 1;
  return easeCurve ? easeCurve.Evaluate(progress * easeCurve.Length()) : Eased(ease, progress, overshoot);
}

void TweenNode::Reset() {
  position = 0;
  loop = 0;
  completed = false;
  // A node that has not begun has read no start values to go back to.
  if (begun && IsAlive()) ShowStart();
}

// Only marks the node. Its functions stay until `Release`, so a callback can kill its own tween
// while it runs.
void TweenNode::Kill() {
  dead = true;
  playing = false;
  ++epoch;
}

void TweenNode::Release() { callbacks = {}; }

ValueNode::ValueNode(Owner target, double duration, std::function<tween::Painter()> begin)
    : TweenNode(std::move(target), duration, Ease::OutQuad), begin(std::move(begin)) {}

void ValueNode::Begin() {
  Guarded([this] { painter = begin(); });
}

bool ValueNode::Show(double time, const Pass& pass) {
  Paint(EasedProgress(time));
  return pass.GoesOn();
}

void ValueNode::Paint(float progress) {
  // A painter that throws is dropped, but the tween keeps its time and its callbacks.
  if (painter && !Guarded([&] { painter(progress); })) painter = nullptr;
}

void ValueNode::Release() {
  TweenNode::Release();
  begin = nullptr;
  painter = nullptr;
}

}  // namespace engine::detail
