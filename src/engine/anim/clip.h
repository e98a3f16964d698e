#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/data/data.h"
#include "engine/render/sprite.h"
#include "engine/tween/curve.h"

namespace engine {

/// Keyframes and events, for animators and skeletons alike. docs/content.md has the format.
struct Clip {
  enum class Property { Position, Offset, Anchored, Size, Scale, Rotation, Color, Alpha, Sprite, Active, Field };

  struct Track {
    /// A bone, or a path from the animator's object.
    Data target;
    Property property = Property::Field;
    /// Of a field; without a component, the first that has it.
    std::string component;
    std::string field;
    /// For a sprite track, it steps through the indices of `sprites`.
    Curve curve;
    std::vector<engine::Sprite> sprites;
  };

  struct Event {
    float time = 0;
    Data target;
    std::string message;
    std::string text;
  };

  /// Reads `length`, `loop`, `ease`, `tracks` and `events`, and leaves other keys to the caller.
  static Clip FromData(const Data& data);

  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  /// In order of time.
  std::vector<Event> events;
};

/// How far a clip has played.
class Playhead {
 public:
  Playhead() = default;
  /// Events before `seconds` count as past.
  Playhead(const Clip& clip, bool loop, float seconds = 0);

  /// Moves on, and hands every event that it crosses to `send`, in order and on every loop. `send` returns false when
  /// it has replaced this playhead.
  void Advance(float seconds, const std::function<bool(const Clip::Event&)>& send);

  /// Within the clip.
  float Seconds() const { return seconds; }
  /// In lengths of the clip; a loop counts on beyond 1.
  float Progress() const;
  bool Loops() const { return loop; }
  bool IsOver() const { return over; }

 private:
  const Clip* clip = nullptr;
  bool loop = false;
  bool over = true;
  float seconds = 0;
  int passes = 0;
  std::size_t nextEvent = 0;
};

}  // namespace engine
