#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"

namespace engine {

namespace detail {
class TweenNode;
}

enum class Loop { Restart, PingPong };
inline constexpr int Endless = -1;

/// A handle to a tween or a sequence; "engine/tween/tweens.h" makes them. It plays from the next tween update, runs on
/// for an inactive target and dies silently with a destroyed one. Every call on a null or dead handle is harmless.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenNode> node) : node(std::move(node)) {}

  // Settings; those that change its length must come before it joins a sequence
  /// Out-quad at first; a sequence is linear.
  Tween SetEase(Ease ease, float overshoot = DefaultOvershoot) const;
  Tween SetEase(Curve curve) const;
  /// Replaces the wait before the first loop.
  Tween SetDelay(float seconds) const;
  /// 0 plays once, like 1.
  Tween SetLoops(int count, Loop kind = Loop::Restart) const;
  Tween SetTimeScale(float scale) const;
  /// With false it outlives its completion, to be restarted or rewound.
  Tween SetAutoKill(bool autoKill) const;
  /// A further key for `tween::Kill`.
  Tween SetId(Owner id) const;
  Tween SetId(std::string id) const;

  // Callbacks, given as a `Callback` or as its two arguments; each replaces the one before
  template <class... Parts>
  Tween OnStart(Parts&&... parts) const {
    return On(Moment::Start, {std::forward<Parts>(parts)...});
  }
  template <class... Parts>
  Tween OnUpdate(Parts&&... parts) const {
    return On(Moment::Update, {std::forward<Parts>(parts)...});
  }
  template <class... Parts>
  Tween OnComplete(Parts&&... parts) const {
    return On(Moment::Complete, {std::forward<Parts>(parts)...});
  }

  // Building a sequence. A child whose own target is destroyed is skipped, and the sequence goes on.
  Tween Append(const Tween& child) const;
  /// Starts together with what was appended last.
  Tween Join(const Tween& child) const;
  Tween Insert(float at, const Tween& child) const;
  Tween Prepend(const Tween& child) const;
  Tween AppendInterval(float seconds) const;
  Tween PrependInterval(float seconds) const;
  /// A plain function belongs to the sequence's owner.
  Tween AppendCallback(std::function<void()> action) const;
  Tween AppendCallback(Owner owner, std::function<void()> action) const;
  Tween InsertCallback(float at, std::function<void()> action) const;

  // Control
  Tween Play() const;
  Tween Pause() const;
  Tween PlayBackwards() const;
  /// Back to the start values, paused. Releases waiting routines.
  Tween Rewind() const;
  Tween Restart() const;
  /// Jumps without callbacks, and pauses.
  Tween GoTo(float seconds) const;
  /// Runs to the end now, firing every callback on the way. An endless tween is only killed.
  void Complete() const;
  /// The same, but of a sequence's callbacks only those set by `OnComplete` fire.
  void SkipToEnd() const;
  /// Stops where it is, without on-complete; or completes first.
  void Kill(bool complete = false) const;

  // State
  bool IsAlive() const;
  /// False inside its own on-complete.
  bool IsPlaying() const;
  /// With all loops, without the delay.
  float Duration() const;

  /// Released by completion, rewind or death.
  Wait AsWait() const;

 private:
  friend class detail::TweenNode;
  enum class Moment { Start, Update, Complete, Count };

  Tween On(Moment moment, Callback<> callback) const;
  template <class Node = detail::TweenNode, class Action>
  Tween With(const Action& action) const;

  std::shared_ptr<detail::TweenNode> node;
};

namespace tween {

/// An empty sequence that dies with `owner`.
Tween Sequence(Owner owner);

/// Shows an eased progress, which may overshoot 0 to 1.
using Painter = std::function<void(float progress)>;
/// The general tween. `begin` runs when its slot first begins, reads the start values, and gives the painter.
Tween Custom(Owner target, float seconds, std::function<Painter()> begin);

// By target or id. These reach tweens and sequences that run on their own, not the children of a sequence.
void Kill(const Owner& targetOrId, bool complete = false);
void Kill(std::string_view id, bool complete = false);
void Complete(const Owner& targetOrId);
bool IsTweening(const Owner& targetOrId);
int AliveCount();

}  // namespace tween
}  // namespace engine
