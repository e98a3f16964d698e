#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/tween/tween.h"

namespace engine::detail {

/// The timeline that tweens and sequences share: delay, loops, ease and callbacks.
class TweenNode : public std::enable_shared_from_this<TweenNode> {
 public:
  enum class Firing { All, OnlyCompletions, None };

  /// One movement along a root's timeline. A callback that takes control of the root ends it.
  struct Pass {
    const TweenNode& root;
    Firing firing;
    unsigned epoch = root.epoch;

    bool GoesOn() const { return root.epoch == epoch; }
    bool Fire(const Callback<>& callback, Firing needs = Firing::All) const;
  };

  TweenNode(Owner target, double duration, Ease ease);
  virtual ~TweenNode() = default;

  bool IsAlive() const { return !dead && target.IsAlive(); }
  /// With all loops; infinite for an endless one.
  double TotalDuration() const;

  // As a root
  void Advance(double seconds);
  void Finish(Firing firing);
  void JumpTo(double time);
  void Rewind();
  void SetPlaying(bool play, bool reverse);

  // As a root or a child
  /// Moves to `time`, through everything between. Returns false when the pass was ended.
  bool Seek(double time, const Pass& pass);
  /// Shows the start values and forgets what was passed.
  void Reset();
  virtual void Kill();
  /// Lets go of callbacks, which may hold handles to this very node.
  virtual void Release();
  /// Adds the times in the first loop at which something begins or ends, on a parent's timeline.
  virtual void CollectStops(double /*start*/, double /*speed*/, std::vector<double>& /*stops*/) const {}

  Owner target;
  Owner id;
  std::string textId;
  double duration;
  double delay = 0;
  double timeScale = 1;
  Ease ease;
  float overshoot = DefaultOvershoot;
  Curve easeCurve;
  int loops = 1;
  Loop loopKind = Loop::Restart;
  bool autoKill = true;
  std::array<Callback<>, static_cast<int>(Tween::Moment::Count)> callbacks;

  bool nested = false;
  bool playing = true;
  bool completed = false;
  int rewinds = 0;

 protected:
  float EasedProgress(double time) const;

 private:
  virtual void Begin() {}
  /// Shows a time within one loop.
  virtual bool Show(double time, const Pass& pass) = 0;
  virtual void ShowStart() = 0;

  std::int64_t LoopAt(double time) const;
  bool ShowInLoop(double time, const Pass& pass);
  bool CrossLoops(std::int64_t wanted, const Pass& pass);
  const Callback<>& CallbackAt(Tween::Moment moment) const { return callbacks[static_cast<int>(moment)]; }

  double waited = 0;
  double position = 0;
  std::int64_t loop = 0;
  bool begun = false;
  bool backwards = false;
  bool dead = false;
  unsigned epoch = 0;
};

class ValueNode final : public TweenNode {
 public:
  ValueNode(Owner target, double duration, std::function<tween::Painter()> begin);

  void Release() override;

 private:
  void Begin() override;
  bool Show(double time, const Pass& pass) override;
  void ShowStart() override { Paint(0); }
  void Paint(float progress);

  std::function<tween::Painter()> begin;
  tween::Painter painter;
};

class SequenceNode final : public TweenNode {
 public:
  explicit SequenceNode(Owner owner) : TweenNode(std::move(owner), 0, Ease::Linear) {}

  void Insert(double at, const std::shared_ptr<TweenNode>& child);
  void Insert(double at, Callback<> action);
  void AppendInterval(double seconds);
  void PrependInterval(double seconds);
  double LastSlot() const { return lastSlot; }
  /// The time that `child` takes in a sequence.
  static double SlotLength(const TweenNode& child) { return child.delay + child.TotalDuration() / child.timeScale; }

  void Kill() override;
  void Release() override;
  void CollectStops(double start, double speed, std::vector<double>& found) const override;

 private:
  /// A child or a callback.
  struct Entry {
    double start;
    double end;
    std::shared_ptr<TweenNode> child;
    Callback<> action;
    bool entered = false;
    bool left = false;
  };

  void Add(Entry entry);
  bool Show(double time, const Pass& pass) override;
  void ShowStart() override;
  bool MoveForward(double time, const Pass& pass);
  bool MoveBackward(double time, const Pass& pass);

  /// By start, and then in the order added.
  std::vector<Entry> entries;
  std::vector<double> stops;
  double cursor = 0;
  double lastSlot = 0;
};

}  // namespace engine::detail
