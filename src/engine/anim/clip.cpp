/*
 * Turns authored data into a `Clip` and moves a `Playhead` through it. `FromData` splits each
 * dotted track name into target, component and field, reads the keys as a curve, and sorts the
 * events by time. The playhead depends on that order, since it walks the events with a single
 * index. It also keeps a pointer to the clip, which therefore has to stay in place, with its
 * events unchanged, while it plays.
 */
#include "engine/anim/clip.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/scene/fields.h"

namespace engine {
namespace {

Clip::Property PropertyNamed(std::string_view name) {
  using enum Clip::Property;
  static const std::map<std::string_view, Clip::Property> names{
      {"position", Position}, {"offset", Offset}, {"anchored", Anchored}, {"size", Size},     {"scale", Scale},
      {"rotation", Rotation}, {"color", Color},   {"alpha", Alpha},       {"sprite", Sprite}, {"active", Active}};
  const auto found = names.find(name);
  // A name outside the table counts as a field, so a misspelt property is noticed only when a
  // channel looks for that field.
  return found == names.end() ? Field : found->second;
}

/// Cuts off and returns what follows the last dot, or all of it.
std::string TakeLastWord(std::string& words) {
  // Without a dot, `npos + 1` wraps to 0 and the whole string is returned, leaving `words` empty.
  // "Arm.position" returns "position" and leaves "Arm".
  const std::size_t dot = words.rfind('.');
  std::string last = words.substr(dot + 1);
  words.resize(dot == std::string::npos ? 0 : dot);
  return last;
}

// Needs a dot before the capital, as object names may start with one too. After the field is cut
// from "Arm.Image.tint", "Arm.Image" ends with a component; after "Image.tint", the remaining
// "Image" is a path.
bool EndsWithComponent(const std::string& words) {
  const std::size_t dot = words.rfind('.');
  return dot != std::string::npos && std::isupper(static_cast<unsigned char>(words[dot + 1]));
}

Data PathAt(const std::string& path, const Data& place) {
  // An empty path becomes ".", and the origin is kept so that a later failure can point to its
  // place in the data.
  return Data::Scalar(path.empty() ? "." : path, place.Origin());
}

float TimeOf(const Data::Member& key) { return Data::Scalar(key.key, key.value.Origin()).Float(); }

/// A curve that holds each key's number until the next.
Curve ReadSteps(const Data& keys, const std::function<float(const Data&)>& numberOf) {
  // A bare value in place of a map of keys holds from time 0.
  if (!keys.IsMap()) return Curve({{0, Vec4(numberOf(keys))}});
  std::vector<Curve::Key> steps;
  for (const Data::Member& key : keys.Members()) steps.push_back({TimeOf(key), Vec4(numberOf(key.value)), Ease::Step});
  return Curve(std::move(steps));
}

Clip::Track ReadTrack(std::string name, const Data& keys, Ease ease) {
  Clip::Track track;
  track.field = TakeLastWord(name);
  if (EndsWithComponent(name)) {
    track.component = TakeLastWord(name);
  } else {
    // Skipped when a component is named, so "Arm.Image.color" stays a field of that component and
    // does not become the color property.
    track.property = PropertyNamed(track.field);
  }
  track.target = PathAt(name, keys);

  if (track.property == Clip::Property::Sprite) {
    track.curve = ReadSteps(keys, [&](const Data& sprite) {
      track.sprites.push_back(Sprite::FromData(sprite));
      // The index of the sprite just added: 0 for the first key, 1 for the second.
      return static_cast<float>(track.sprites.size() - 1);
    });
  } else if (track.property == Clip::Property::Active) {
    track.curve =
        ReadSteps(keys, [](const Data& flag) { return flag.Text() == "1" || (flag.Text() != "0" && flag.Bool()); });
  } else {
    track.curve = Curve::FromData(keys, ease);
  }
  if (!track.curve) keys.Fail("a track needs a key");
  return track;
}

Clip::Event ReadEvent(float time, const Data& data) {
  // Only the first blank separates, so "Arm.Hit 5 fast" sends "Hit" to "Arm" with the text "5
  // fast". A path therefore cannot contain a blank.
  const std::size_t blank = data.Text().find(' ');
  std::string name = data.Text().substr(0, blank);
  std::string message = TakeLastWord(name);
  return {time, PathAt(name, data), std::move(message),
          blank == std::string::npos ? "" : data.Text().substr(blank + 1)};
}

}  // namespace

Clip Clip::FromData(const Data& data) {
  Clip clip;
  const Ease ease = ReadOr(data["ease"], Ease::InOutSine);
  for (const Data tracks = data["tracks"]; const auto& [name, keys] : tracks.Members()) {
    clip.tracks.push_back(ReadTrack(name, keys, ease));
    clip.length = std::max(clip.length, clip.tracks.back().curve.Length());
  }
  for (const Data events = data["events"]; const Data::Member& key : events.Members()) {
    // Several events may share a time as a list; a single one is treated as a list of one.
    for (const Data& event : key.value.IsList() ? key.value.Items() : std::span(&key.value, 1))
      clip.events.push_back(ReadEvent(TimeOf(key), event));
  }
  // Stable, so events at the same time keep their authored order.
  std::ranges::stable_sort(clip.events, {}, &Event::time);

  const float lastEvent = clip.events.empty() ? 0 : clip.events.back().time;
  // An authored length may cut tracks short, but not events. With tracks up to 3 and a last event
  // at 2, a length of 2 is accepted and 1.8 fails.
  clip.length = ReadOr(data["length"], std::max(clip.length, lastEvent));
  clip.loop = ReadOr(data["loop"], false);
  if (clip.length < lastEvent) data["length"].Fail("the clip ends before its last event");
  return clip;
}

// A clip without length cannot loop, since `Advance` would never get to the end of its step. An
// event exactly at the start is still to come.
Playhead::Playhead(const Clip& clip, bool loop, float start)
    : clip(&clip), loop(loop && clip.length > 0), over(false), seconds(std::clamp(start, 0.f, clip.length)) {
  nextEvent = std::ranges::lower_bound(clip.events, seconds, {}, &Clip::Event::time) - clip.events.begin();
}

void Playhead::Advance(float step, const std::function<bool(const Clip::Event&)>& send) {
  // A default playhead is over from the beginning, so its null clip is not touched.
  if (over) return;
  // Each round plays up to the end of one pass. In a loop of length 1, a step of 0.3 from 0.9
  // sends the events up to 1, then starts again and sends those up to 0.2.
  for (float reached = seconds + step;; reached -= clip->length) {
    seconds = std::min(reached, clip->length);
    while (nextEvent < clip->events.size() && clip->events[nextEvent].time <= seconds) {
      // The index moves on before the call, and nothing is touched after a false, because the
      // playhead may by then be a different one.
      if (!send(clip->events[nextEvent++])) return;
    }
    over = !loop && reached >= clip->length;
    if (over || reached < clip->length) return;
    ++passes;
    nextEvent = 0;
  }
}

float Playhead::Progress() const {
  if (over) return 1;
  // Two full passes and 0.5 seconds into a clip of 2 seconds give 2.25.
  return static_cast<float>(passes) + (clip->length > 0 ? seconds / clip->length : 0);
}

}  // namespace engine
