#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace engine {
class Renderer;
class SpriteRenderer;
}  // namespace engine

namespace game::AnimUtil {

// Small animations that the board, the battle and the screens share. Sequences play at once, and end with the object
// that they move.

// Routines, for the caller to start on one of its components
/// One of `Easings`; null is linear.
using TimingFunction = float (*)(float);
/// Calls `anim` every frame, at last with `timing(1)`.
engine::Routine Animate(float dur, TimingFunction timing, engine::Callback<float> anim);
/// There and back, until it is stopped.
engine::Routine AnimatePingPong(float dur, TimingFunction timing, engine::Callback<float> anim);
engine::Routine Scale(engine::AnyObject obj, engine::Vec2 to, float dur, TimingFunction timing = nullptr);
engine::Routine Position(engine::AnyObject obj, engine::Vec2 to, float dur, TimingFunction timing = nullptr);
engine::Routine Color(engine::Ref<engine::Renderer> obj, engine::Color to, float dur, TimingFunction timing = nullptr);
engine::Routine ColorGUI(engine::Ref<engine::Renderer> obj, engine::Color to, float dur,
                         TimingFunction timing = nullptr);
engine::Routine Alpha(engine::Ref<engine::Renderer> obj, float to, float dur, TimingFunction timing = nullptr);
engine::Routine BlurAnimation(engine::Callback<float> setBlurSize, float from, float to, float dur);
/// Flies from one world point to the other in 0.3 s, calls `onImpact`, and bursts for a second. The first child may
/// carry a trail of particles.
engine::Routine ProjectileAnimation(engine::Ref<engine::SpriteRenderer> projectile, engine::Vec2 start,
                                    engine::Vec2 end, engine::Callback<> onImpact);

// Decorations; `repeat` may be `engine::Endless`
/// Two heartbeats after a rest.
engine::Tween Pulsate(engine::AnyObject transform, float scaleUp, int repeat);
engine::Tween Pulse(engine::AnyObject transform, float scaleUp, float growTime, int repeat);
/// A clockwise turn every `dur`, for ever.
engine::Tween Rotate(engine::AnyObject transform, float dur);
engine::Tween PopIn(engine::AnyObject transform, float iniScale, float maxScale);

// On a spare sprite renderer, which is left empty
engine::Tween PlayRingAnimation(const engine::Ref<engine::SpriteRenderer>& ring, engine::Color color = {});
/// The ring's motion alone, with whatever sprite it has.
engine::Tween SpreadAndFade(const engine::Ref<engine::SpriteRenderer>& ring, engine::Color color = {});
/// Shows the first four sprites in turn.
void PlayGenericSpriteAnimation(const std::vector<std::string>& sprites,
                                const engine::Ref<engine::SpriteRenderer>& renderer, engine::Callback<> callback = {});

// Flights, between points of the world
engine::Tween Shoot(engine::AnyObject transform, engine::Vec2 to, float dur);
/// Makes a projectile, which shows after 0.45 s and is gone when it arrives. `parent` may be null.
engine::Tween ShootProjectile(engine::AnyObject parent, const engine::Sprite& sprite, engine::Vec2 from,
                              engine::Vec2 to, float dur);
/// Throws a board object, whose picture is `sprite`, from `from` to where it now stands.
engine::Tween StoneThrowAnimation(engine::AnyObject stone, const engine::Ref<engine::SpriteRenderer>& sprite,
                                  engine::Vec2 from, float delay);
/// Shows a shield with a canvas group large above `from`, a local position, and then settles it in its place.
engine::Tween ShowImmunityAnimation(engine::AnyObject shield, engine::Vec2 from);
/// A reward appears somewhere below `startPosition`, and flies to its counter.
engine::Tween FlyToPosition(engine::AnyObject item, engine::Vec2 startPosition, engine::Vec2 destination,
                            float endScale, float delay);

}  // namespace game::AnimUtil
