#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/tween/curve.h"

namespace engine {

class Fields;

/// What a particle system emits, and when. Lengths are in world units, and angles in degrees.
struct ParticleStyle {
  /// Authored as `[least, most]`, or as one number.
  struct Range {
    static Range FromData(const Data& data);
    float Pick() const;

    float least = 0;
    float most = least;
  };

  void Bind(Fields& fields);

  // When
  /// Particles a second.
  float rate = 0;
  /// Particles at the start, and at later times.
  int burst = 0;
  std::map<float, int> bursts;
  /// Without one, a rate goes on until it is stopped.
  std::optional<float> duration;
  /// Starts over after the duration.
  bool loop = false;
  /// Starts as if it had been running for a while.
  bool prewarm = false;
  int maxParticles = 300;

  // Where
  Range radius;
  Vec2 box{0, 0};
  /// They leave the centre at an angle within `spread` around `direction`.
  float direction = 90;
  float spread = 360;
  /// They stay behind when the object moves.
  bool worldSpace = false;

  // Motion
  Range life{1};
  Range speed;
  /// Downwards.
  float gravity = 0;
  /// The rate at which speed dies away.
  float drag = 0;
  Range rotation;
  Range spin;
  /// Turns a second about its own axis, like falling paper.
  Range tumble;

  // Looks
  Sprite sprite;
  /// In place of `sprite`: each particle takes one of them.
  std::vector<Sprite> sprites;
  /// Each particle takes one of them.
  std::vector<Color> colors;
  /// The width.
  Range size{0.5f};
  Curve sizeOverLife;
  Curve colorOverLife;
  /// Points the sprite's right along its way, lengthened by this share for each unit of speed.
  std::optional<float> stretch;
  bool additive = false;
};

}  // namespace engine
