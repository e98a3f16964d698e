#pragma once

#include <optional>
#include <vector>

#include "engine/anim/channel.h"
#include "engine/anim/state_machine.h"

namespace engine {

/// One state machine at play on an object: its state, its place in that state's clip, and its cross-fade.
class AnimatorLayer {
 public:
  /// Throws `ContentError` for a track or an event that nothing below `root` takes.
  AnimatorLayer(StateMachine machine, Object& root);

  const StateMachine& Machine() const { return machine; }
  int StateIndex() const { return state; }
  const StateMachine::State& State() const { return machine.States()[state]; }

  /// What the interrupted clip wrote and the new one does not, goes to the interrupted clip's last keys.
  void Enter(int newState, float fadeSeconds, float progress = 0);
  void Stop();
  void Advance(float seconds, float stateSpeed);
  void Write();

  bool IsMoving() const { return !stopped && (!playhead.IsOver() || faded < fade); }
  /// Once a clip is past `share` of its length; for a loop, only in the step that crossed it.
  bool HasReached(float share) const;

 private:
  /// A channel, and how the present state treats it.
  struct Slot {
    Channel channel;
    const Clip::Track* track = nullptr;
    /// The length of the clip that `track` was left behind by.
    std::optional<float> heldAt;
    std::optional<Vec4> fadesFrom;
  };

  std::size_t SlotFor(const Clip::Track& track);
  bool Send(const Clip::Event& event);

  StateMachine machine;
  Object* root;
  std::vector<Slot> slots;
  /// By state and track.
  std::vector<std::vector<std::size_t>> slotIndices;

  int state = 0;
  Playhead playhead;
  float progressBefore = 0;
  float fade = 0;
  float faded = 0;
  bool stopped = false;
  /// Tells that a message's handler or an activated object has changed the state.
  unsigned changes = 0;
};

}  // namespace engine
