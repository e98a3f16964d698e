/*
 * Connects the authored keys of a particle style to its members and picks random values from its
 * ranges.
 */
#include "engine/anim/particle_style.h"

#include "engine/core/random.h"
#include "engine/scene/fields.h"

namespace engine {

ParticleStyle::Range ParticleStyle::Range::FromData(const Data& data) {
  const auto ends = Read<Vec2>(data);
  return {ends.x, ends.y};
}

// Equal ends return without drawing a random number, so fixed values leave the generator's
// sequence alone. From 0.5 to 1.5, a draw of 0.25 gives 0.75.
float ParticleStyle::Range::Pick() const { return least == most ? least : Lerp(least, most, CosmeticRandom().Value()); }

// The strings are the keys that content uses, so renaming a member must not change them.
void ParticleStyle::Bind(Fields& fields) {
  fields("rate", rate);
  fields("burst", burst);
  fields("bursts", bursts);
  fields("duration", duration);
  fields("loop", loop);
  fields("prewarm", prewarm);
  fields("maxParticles", maxParticles);
  fields("radius", radius);
  fields("box", box);
  fields("direction", direction);
  fields("spread", spread);
  fields("worldSpace", worldSpace);
  fields("life", life);
  fields("speed", speed);
  fields("gravity", gravity);
  fields("drag", drag);
  fields("rotation", rotation);
  fields("spin", spin);
  fields("tumble", tumble);
  fields("sprite", sprite);
  fields("sprites", sprites);
  fields("colors", colors);
  fields("size", size);
  fields("sizeOverLife", sizeOverLife);
  fields("colorOverLife", colorOverLife);
  fields("stretch", stretch);
  fields("additive", additive);
}

}  // namespace engine
