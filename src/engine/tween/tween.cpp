/*
 * Keeps the list of running tweens, moves them on each frame, and implements the handle through
 * which callers steer them. The factories put a node into the list and return a handle to it, so a
 * tween lives on when its handle is dropped. A node placed in a sequence leaves the list at the
 * next update, and the sequence drives it from then on. Handle methods go through `With`, which
 * does nothing for an empty or dead handle, so chained calls need no checks.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/scene/frame_loop.h"
#include "engine/tween/tween_node.h"

namespace engine {

using detail::SequenceNode;
using detail::TweenNode;

namespace {

std::vector<std::shared_ptr<TweenNode>>& Roots() {
  // Never destroyed, so no tween is torn down at exit, when other statics it refers to may already
  // be gone.
  [[clang::no_destroy]] static std::vector<std::shared_ptr<TweenNode>> roots;
  return roots;
}

bool RunsAlone(const TweenNode& node) { return !node.nested && node.IsAlive(); }

// A key whose owner is gone matches nothing.
bool HasKey(const TweenNode& node, const Owner& key) { return key.IsAlive() && (node.target == key || node.id == key); }

void UpdateTweens() {
  auto& roots = Roots();
  // The count is fixed beforehand and the access is by index, because callbacks may add tweens and
  // make the vector grow. Those added here get their first step in the next frame.
  for (std::size_t i = 0, count = roots.size(); i < count; ++i) {
    if (RunsAlone(*roots[i])) roots[i]->Advance(Time::Delta());
  }
  // Dead tweens are killed and released on the way out. Nested ones are merely dropped from the
  // list, since their sequence holds them now.
  std::erase_if(roots, [](const std::shared_ptr<TweenNode>& node) {
    if (!node->nested && !node->IsAlive()) {
      node->Kill();
      node->Release();
    }
    return !RunsAlone(*node);
  });
}

// Exists for its initialiser, which hooks the update into the frame loop at start-up.
const bool attached = FrameLoop::Attach(Phase::Tweens, UpdateTweens);

template <class Predicate>
std::vector<Tween> Matching(const Predicate& matches) {
  // Gathers handles before anyone acts on them, so callbacks that start further tweens cannot
  // upset a loop over the list.
  std::vector<Tween> found;
  for (const auto& node : Roots()) {
    if (RunsAlone(*node) && matches(*node)) found.emplace_back(node);
  }
  return found;
}

std::vector<Tween> WithKey(const Owner& key) {
  return Matching([&key](const TweenNode& node) { return HasKey(node, key); });
}

}  // namespace

template <class Node, class Action>
Tween Tween::With(const Action& action) const {
  // A callback may overwrite the very handle that this was called on.
  Tween self = *this;
  if (!IsAlive()) return self;
  auto* wanted = dynamic_cast<Node*>(self.node.get());
  // The cast fails only where a step for sequences is called on another kind of tween.
  if (!wanted) throw std::logic_error("only a sequence can take further steps");
  action(*wanted);
  return self;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
  return With([&](TweenNode& tween) {
    tween.ease = ease;
    tween.overshoot = overshoot;
    // Drops a curve set earlier, so that the named ease takes over.
    tween.easeCurve = {};
  });
}

Tween Tween::SetEase(Curve curve) const {
  return With([&](TweenNode& tween) { tween.easeCurve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](TweenNode& tween) { tween.delay = std::max(seconds, 0.f); });
}

Tween Tween::SetLoops(int count, Loop kind) const {
  return With([&](TweenNode& tween) {
    // A negative count means endless, and 0 is raised to 1.
    tween.loops = count < 0 ? Endless : std::max(count, 1);
    tween.loopKind = kind;
  });
}

Tween Tween::SetTimeScale(float scale) const {
  // Kept above zero because sequences divide by it when they work out their stops.
  return With([&](TweenNode& tween) { tween.timeScale = std::max(scale, 1e-6f); });
}

Tween Tween::SetAutoKill(bool autoKill) const {
  return With([&](TweenNode& tween) { tween.autoKill = autoKill; });
}

Tween Tween::SetId(Owner id) const {
  return With([&](TweenNode& tween) { tween.id = std::move(id); });
}

Tween Tween::SetId(std::string id) const {
  return With([&](TweenNode& tween) { tween.textId = std::move(id); });
}

Tween Tween::On(Moment moment, Callback<> callback) const {
  // There is one callback for each moment, so a second call replaces the first.
  return With([&](TweenNode& tween) { tween.callbacks.at(static_cast<int>(moment)) = std::move(callback); });
}

Tween Tween::Append(const Tween& child) const {
  return With<SequenceNode>([&](SequenceNode& sequence) { sequence.Insert(sequence.duration, child.node); });
}

Tween Tween::Join(const Tween& child) const {
  // Starts together with the step added last: after appending A of 1 second and B of 2, a joined C
  // starts at 1 beside B.
  return With<SequenceNode>([&](SequenceNode& sequence) { sequence.Insert(sequence.LastSlot(), child.node); });
}

Tween Tween::Insert(float at, const Tween& child) const {
  return With<SequenceNode>([&](SequenceNode& sequence) { sequence.Insert(std::max(at, 0.f), child.node); });
}

Tween Tween::Prepend(const Tween& child) const {
  return With<SequenceNode>([&](SequenceNode& sequence) {
    // Room is made before the child goes in; the other way round, it would be shifted along with
    // the rest. The check also keeps an empty handle from being dereferenced.
    if (child.IsAlive()) sequence.PrependInterval(SequenceNode::SlotLength(*child.node));
    sequence.Insert(0, child.node);
  });
}

Tween Tween::AppendInterval(float seconds) const {
  return With<SequenceNode>([&](SequenceNode& sequence) { sequence.AppendInterval(seconds); });
}

Tween Tween::PrependInterval(float seconds) const {
  return With<SequenceNode>([&](SequenceNode& sequence) { sequence.PrependInterval(seconds); });
}

Tween Tween::AppendCallback(std::function<void()> action) const {
  // Without an owner of its own, the callback is tied to the sequence's target.
  return AppendCallback(node ? node->target : Owner(), std::move(action));
}

Tween Tween::AppendCallback(Owner owner, std::function<void()> action) const {
  return With<SequenceNode>([&](SequenceNode& sequence) {
    sequence.Insert(sequence.duration, Callback<>(std::move(owner), std::move(action)));
  });
}

Tween Tween::InsertCallback(float at, std::function<void()> action) const {
  return With<SequenceNode>([&](SequenceNode& sequence) {
    sequence.Insert(std::max(at, 0.f), Callback<>(sequence.target, std::move(action)));
  });
}

Tween Tween::Play() const {
  return With([](TweenNode& tween) { tween.SetPlaying(true, false); });
}

Tween Tween::Pause() const {
  return With([](TweenNode& tween) { tween.SetPlaying(false, false); });
}

Tween Tween::PlayBackwards() const {
  return With([](TweenNode& tween) { tween.SetPlaying(true, true); });
}

Tween Tween::Rewind() const {
  return With([](TweenNode& tween) { tween.Rewind(); });
}

// `Play` also sets the direction to forward, so this works after `PlayBackwards` too.
Tween Tween::Restart() const { return Rewind().Play(); }

Tween Tween::GoTo(float seconds) const {
  return With([&](TweenNode& tween) { tween.JumpTo(seconds); });
}

void Tween::Complete() const {
  With([](TweenNode& tween) { tween.Finish(TweenNode::Firing::All); });
}

void Tween::SkipToEnd() const {
  With([](TweenNode& tween) { tween.Finish(TweenNode::Firing::OnlyCompletions); });
}

void Tween::Kill(bool complete) const {
  With([&](TweenNode& tween) {
    // Finishing has to come first, while the tween is still alive.
    if (complete) tween.Finish(TweenNode::Firing::All);
    tween.Kill();
  });
}

bool Tween::IsAlive() const { return node && node->IsAlive(); }

bool Tween::IsPlaying() const { return IsAlive() && node->playing; }

float Tween::Duration() const { return node ? static_cast<float>(node->TotalDuration()) : 0; }

Wait Tween::AsWait() const {
  // Holds the node itself, so the wait outlives the handle. It ends when the tween completes, dies
  // or is rewound after this call; a paused tween keeps it waiting. An empty handle is over at
  // once.
  const auto isOver = [node = node, rewinds = node ? node->rewinds : 0] {
    return !node || !node->IsAlive() || node->completed || node->rewinds != rewinds;
  };
  return {isOver, !isOver()};
}

namespace tween {

Tween Sequence(Owner owner) { return Tween(Roots().emplace_back(std::make_shared<SequenceNode>(std::move(owner)))); }

Tween Custom(Owner target, float seconds, std::function<Painter()> begin) {
  return Tween(Roots().emplace_back(std::make_shared<detail::ValueNode>(std::move(target), seconds, std::move(begin))));
}

void Kill(const Owner& targetOrId, bool complete) {
  // Works on gathered handles; one that an earlier callback has killed in the meantime is passed
  // over by `With`.
  for (const Tween& tween : WithKey(targetOrId)) tween.Kill(complete);
}

void Kill(std::string_view id, bool complete) {
  // An empty id matches no tween at all.
  for (const Tween& tween : Matching([id](const TweenNode& node) { return !id.empty() && node.textId == id; })) {
    tween.Kill(complete);
  }
}

void Complete(const Owner& targetOrId) {
  for (const Tween& tween : WithKey(targetOrId)) tween.Complete();
}

// Paused tweens do not count here, though `AliveCount` includes them.
bool IsTweening(const Owner& targetOrId) { return std::ranges::any_of(WithKey(targetOrId), &Tween::IsPlaying); }

int AliveCount() {
  // A sequence counts as one, whatever it holds.
  return static_cast<int>(std::ranges::count_if(Roots(), [](const auto& node) { return RunsAlone(*node); }));
}

}  // namespace tween
}  // namespace engine
