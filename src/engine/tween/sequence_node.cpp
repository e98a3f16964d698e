/*
 * Plays child tweens and callbacks along one timeline, in either direction. The entries stay
 * sorted by start, and their `entered` and `left` flags record what the cursor has passed. `Show`
 * goes forward from stop to stop but backward in one move. A false from a callback or a child ends
 * the walk at once and is handed up to the caller.
 */
#include <algorithm>
#include <ranges>

#include "engine/tween/tween_node.h"

namespace engine::detail {

void SequenceNode::Insert(double at, const std::shared_ptr<TweenNode>& child) {
  // Set before the check, so the slot moves even when the child is dead or empty.
  lastSlot = at;
  if (!child || !child->IsAlive()) return;
  if (child->nested || child.get() == this) throw std::logic_error("the tween is in a sequence already");
  child->nested = true;
  Add({at + child->delay, at + SlotLength(*child), child});
}

void SequenceNode::Insert(double at, Callback<> action) {
  lastSlot = at;
  Add({at, at, nullptr, std::move(action)});
}

void SequenceNode::Add(Entry entry) {
  duration = std::max(duration, entry.end);
  // The upper bound puts an entry after those with the same start, so they run in the order they
  // were added.
  const auto place = std::ranges::upper_bound(entries, entry.start, {}, &Entry::start);
  entries.insert(place, std::move(entry));
  stops.clear();
}

void SequenceNode::AppendInterval(double seconds) {
  lastSlot = duration;
  // Only the length grows: after an interval of 1 on a duration of 2, the next append starts at 3.
  duration += std::max(seconds, 0.0);
}

void SequenceNode::PrependInterval(double seconds) {
  seconds = std::max(seconds, 0.0);
  for (Entry& entry : entries) {
    entry.start += seconds;
    entry.end += seconds;
  }
  duration += seconds;
  lastSlot = 0;
  stops.clear();
}

// Converts nested times to this timeline. A child that starts at 1 with a time scale of 2 and has
// a stop at its own 0.5 gives a halt at 1.25.
void SequenceNode::CollectStops(double start, double speed, std::vector<double>& found) const {
  for (const Entry& entry : entries) {
    found.push_back(start + entry.start / speed);
    found.push_back(start + entry.end / speed);
    if (entry.child) entry.child->CollectStops(start + entry.start / speed, speed * entry.child->timeScale, found);
  }
}

bool SequenceNode::Show(double time, const Pass& pass) {
  // An easing that swings back can put the time behind the cursor, and then the children run
  // backward for a while.
  if ((ease != Ease::Linear || easeCurve) && time < duration) time = duration * Clamp01(EasedProgress(time));
  if (time < cursor) return MoveBackward(time, pass);

  // Halting wherever something begins or ends makes a long step act exactly like many short ones.
  if (stops.empty()) {
    CollectStops(0, 1, stops);
    std::ranges::sort(stops);
  }
  for (;;) {
    const auto stop = std::ranges::upper_bound(stops, cursor);
    // The search finds only stops after the cursor, so an entry that starts right on it, as at
    // time 0, needs a pass of its own first.
    const bool pendingAtCursor = !entries.empty() && !entries.front().entered && entries.front().start <= cursor;
    const double next = pendingAtCursor ? cursor : stop == stops.end() ? time : std::min(*stop, time);
    if (!MoveForward(next, pass)) return false;
    if (next >= time || !IsAlive()) return true;
  }
}

bool SequenceNode::MoveForward(double time, const Pass& pass) {
  cursor = time;
  // By index, and through copies: a callback may add entries.
  for (std::size_t i = 0; i < entries.size() && entries[i].start <= time && IsAlive(); ++i) {
    Entry& entry = entries[i];
    if (entry.left) continue;
    entry.entered = true;
    const std::shared_ptr<TweenNode> child = entry.child;
    if (!child) {
      // Marked before firing, since the callback may add entries and so move this one in memory.
      entry.left = true;
      if (!pass.Fire(entry.action)) return false;
      continue;
    }
    const bool ends = time >= entry.end;
    if (!child->Seek(ends ? child->TotalDuration() : (time - entry.start) * child->timeScale, pass)) return false;
    // Found again by index and compared, as callbacks run by `Seek` may have shifted the entries.
    if (entries[i].child == child) entries[i].left = ends;
  }
  return true;
}

bool SequenceNode::MoveBackward(double time, const Pass& pass) {
  cursor = time;
  for (std::size_t i = entries.size(); i-- > 0 && IsAlive();) {
    Entry& entry = entries[i];
    const bool before = time < entry.start || time <= 0;
    // Skips what was never reached and what still lies wholly in the past.
    if (!entry.entered || (!before && time >= entry.end)) continue;
    entry.entered = !before;
    entry.left = false;
    if (const std::shared_ptr<TweenNode> child = entry.child) {
      if (!child->Seek((time - entry.start) * child->timeScale, pass)) return false;
      if (before) child->Reset();
    } else if (entry.start > 0 && entry.start < duration && !pass.Fire(entry.action)) {
      // Callbacks at either end have their turn on the way forward, or a ping-pong would fire them twice running.
      return false;
    }
  }
  return true;
}

void SequenceNode::ShowStart() {
  cursor = 0;
  // From last to first, so that the earliest child has the final word on a value that several of
  // them drive.
  for (Entry& entry : std::views::reverse(entries)) {
    if (entry.child && entry.entered) entry.child->Reset();
    entry.entered = entry.left = false;
  }
}

void SequenceNode::Kill() {
  TweenNode::Kill();
  for (const Entry& entry : entries) {
    if (entry.child) entry.child->Kill();
  }
}

void SequenceNode::Release() {
  TweenNode::Release();
  // Emptied first, so nothing that the release sets off finds the old entries.
  for (const Entry& entry : std::exchange(entries, {})) {
    if (entry.child) entry.child->Release();
  }
}

}  // namespace engine::detail
