/*
 * Shows a bomb's blast with sprites that are used again and again: two bolts that fly apart, or
 * one ring that fades. Since a run leaves its sprites moved and transparent, the next one sets
 * colour and activity anew, and for bolts the position too. The sequences belong to this
 * component, and `OnDisable` hides whatever is still showing.
 */
#include "effects/screen/tile_particles.h"

#include <algorithm>

#include "engine/anim/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"

namespace game {

using namespace engine;

namespace {

// Halfway to white.
Color Brightened(Color color) { return Lerp(color, Color::White(), 0.5f); }

}  // namespace

ENGINE_COMPONENT(TileParticles);

void TileParticles::Bind(Fields& fields) {
  fields("right", right);
  fields("left", left);
  fields("aroundBomb", aroundBomb);
  fields("distance", distance);
  fields("time", time);
  fields("fadeTime", fadeTime);
  fields("moveCurve", moveCurve);
  fields("fadeCurve", fadeCurve);
}

void TileParticles::Awake() { aroundBombPS = aroundBomb->Host().Child(0).Get<ParticleSystem>(); }

void TileParticles::OnDisable() {
  for (const auto& sprite : {right, left, aroundBomb}) {
    if (sprite) SetActive(sprite, false);
  }
}

Tween TileParticles::AnimateLineBomb(Color color, BombDirection direction, int positiveDirection,
                                     int negativeDirection) {
  if (direction == BombDirection::Around) return {};
  const Vec2 heading = direction == BombDirection::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
  if (positiveDirection > 0) AnimateLine(right, color, heading, positiveDirection);
  if (negativeDirection > 0) AnimateLine(left, color, -heading, negativeDirection);
  // This sequence only waits; the bolts run in sequences of their own. With the default times, 3
  // tiles one way and 5 the other give 0.4 * 5 + 3 = 5 seconds, while the longer bolt has faded
  // after 2.5.
  return tween::Sequence(this).AppendInterval(
      time * static_cast<float>(std::max(positiveDirection, negativeDirection)) + 3);
}

// Distance and time both grow with the tiles, so a long bolt is as fast as a short one: by default
// 3 tiles are 4.8 units in 1.2 seconds. The tint at the end also takes the bolt from the
// brightened colour back to the plain one while it fades.
void TileParticles::AnimateLine(const Ref<SpriteRenderer>& bolt, Color color, Vec2 heading, int tiles) {
  const auto count = static_cast<float>(tiles);
  // Back to the centre, as the last run left the bolt at its far end.
  bolt->Host().SetLocalPosition({});
  bolt->SetColor(Brightened(color));
  SetActive(bolt, true);
  // Our bolts drag a trail of sparks, which takes the bolt's colour and stops where the bolt does.
  const Ref<ParticleSystem> trail = bolt->Host().GetInChildren<ParticleSystem>();
  if (trail) trail->SetColor(Brightened(color));
  tween::Sequence(this)
      .Append(tween::MoveLocal(bolt, heading * distance * count, time * count).SetEase(moveCurve))
      .AppendCallback(trail, [trail] { trail->Stop(); })
      .Append(tween::Tint(bolt, color.WithAlpha(0), fadeTime).SetEase(fadeCurve))
      .AppendInterval(3);
}

Tween TileParticles::AnimateAroundBomb(Color color, BombDirection direction) {
  if (direction != BombDirection::Around) return {};
  SetActive(aroundBomb, true);
  // Also brings back the opacity that the last fade took away.
  aroundBomb->SetColor(Brightened(color));
  aroundBombPS->Play();
  return tween::Sequence(this).Append(tween::Fade(aroundBomb, 0, 0.75f).SetEase(fadeCurve)).AppendInterval(2.5f);
}

}  // namespace game
