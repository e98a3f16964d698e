/*
 * Plays one state machine by writing the current clip's values into slots, one for each distinct
 * property. Enter hands the slots from the old clip to the new, Advance moves the playhead and
 * sends events, and Write samples and blends. Handlers and writes can re-enter the layer, so Enter
 * and Stop raise a counter that Send and Write compare to notice it.
 */
#include "engine/anim/animator_layer.h"

#include <algorithm>

namespace engine {
namespace {

void CheckHeard(const Clip::Event& event, Object& root) {
  const auto hears = [&](const auto& component) { return Fields::Of(*component).Hears(event.message); };
  if (std::ranges::none_of(detail::ResolvePath(event.target, &root).Components(), hears))
    event.target.Fail("nothing at '" + event.target.Text() + "' takes the message '" + event.message + "'");
}

}  // namespace

// Needs at least one state, since it enters state 0 at the end.
AnimatorLayer::AnimatorLayer(StateMachine states, Object& root) : machine(std::move(states)), root(&root) {
  for (const StateMachine::State& each : machine.States()) {
    std::vector<std::size_t>& indices = slotIndices.emplace_back();
    for (const Clip::Track& track : each.clip.tracks) indices.push_back(SlotFor(track));
    for (const Clip::Event& event : each.clip.events) CheckHeard(event, root);
  }
  Enter(0, 0);
}

std::size_t AnimatorLayer::SlotFor(const Clip::Track& track) {
  Channel channel(track, *root);
  // Tracks of different states that write the same property share a slot, which is how one state
  // can take it over from another.
  const auto known =
      std::ranges::find_if(slots, [&](const Slot& slot) { return slot.channel.WritesTheSameAs(channel); });
  if (known != slots.end()) return known - slots.begin();
  slots.push_back({std::move(channel)});
  return slots.size() - 1;
}

void AnimatorLayer::Enter(int newState, float fadeSeconds, float progress) {
  for (Slot& slot : slots) {
    // Must run while state is still the old one. If a 2 s clip is left at 0.5 s, its slots are
    // held at 2 and so go to its last keys. A slot held already keeps the length of its own,
    // earlier clip.
    if (slot.track && !slot.heldAt) slot.heldAt = State().clip.length;
    slot.fadesFrom = fadeSeconds > 0 ? slot.channel.Present() : std::nullopt;
  }
  state = newState;
  const Clip& clip = State().clip;
  for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
    Slot& slot = slots[slotIndices[state][i]];
    slot.track = &clip.tracks[i];
    // The new clip drives this slot itself, so the hold set above is lifted again.
    slot.heldAt.reset();
  }
  playhead = Playhead(clip, clip.loop, progress * clip.length);
  // Starts level with the playhead, so that a jump into the middle of a loop does not count as
  // crossing an exit time.
  progressBefore = playhead.Progress();
  fade = fadeSeconds;
  faded = 0;
  stopped = false;
  ++changes;
}

void AnimatorLayer::Stop() {
  for (Slot& slot : slots) slot.track = nullptr;
  stopped = true;
  ++changes;
}

void AnimatorLayer::Advance(float seconds, float stateSpeed) {
  if (!IsMoving()) return;
  // The fade runs without the state's speed, so a slow state does not draw it out.
  faded += seconds;
  progressBefore = playhead.Progress();
  // A negative speed is cut to 0: the clip stands still rather than running backwards.
  playhead.Advance(std::max(0.f, seconds * stateSpeed), [this](const Clip::Event& event) { return Send(event); });
  if (root->IsActiveInHierarchy()) Write();
}

bool AnimatorLayer::Send(const Clip::Event& event) {
  const unsigned before = changes;
  // The handler sees the pose that it belongs to, such as an emitter that the clip has just activated.
  Write();
  detail::ResolvePath(event.target, root).SendMessage(event.message, event.text);
  // False means that the handler entered a state or stopped this layer, so the clip being played
  // is no longer the current one.
  return changes == before;
}

void AnimatorLayer::Write() {
  const unsigned before = changes;
  const bool fading = faded < fade;
  for (Slot& slot : slots) {
    if (!slot.track) continue;
    const Clip::Track& track = *slot.track;
    Vec4 value = track.curve.Sample(slot.heldAt.value_or(playhead.Seconds()));
    // With a fade of 0.4 s and 0.1 s gone, the value is a quarter of the way from the old one.
    if (fading && slot.fadesFrom) value = Lerp(*slot.fadesFrom, value, faded / fade);
    // From here on the property is free for the game's own code.
    if (!fading && (slot.heldAt || playhead.IsOver())) slot.track = nullptr;
    // The track is let go before this call because the write may enter another state; clearing it
    // afterwards would wipe what that state had put in the slot.
    slot.channel.Write(value, track);
    if (changes != before) return;
  }
}

bool AnimatorLayer::HasReached(float share) const {
  if (stopped) return false;
  if (!playhead.Loops()) return share < 1 ? playhead.Progress() >= share : playhead.IsOver();
  // For a share of 0.75, a step from 1.7 to 1.8 takes the floor from 0 to 1 and counts; the next,
  // from 1.8 to 1.9, stays at 1 and does not.
  return std::floor(playhead.Progress() - share) > std::floor(progressBefore - share);
}

}  // namespace engine
