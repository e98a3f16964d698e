/*
 * Builds short tween sequences for the board, the battle and the screens. Most functions set the
 * starting state at once, so the object changes before the first frame of the animation, and
 * return the sequence so that the caller can append steps or wait for it. Values to return to,
 * such as a scale, a place or a sorting order, are read when the function is called, so the object
 * should be at rest then.
 */
#include "effects/anim/anim_util.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "foundation/content/content_manager.h"

namespace game::AnimUtil {

using namespace engine;

using tween::Sequence;

// One round lasts 1.2 + 0.3 + 0.6 = 2.1 s, the rest coming first.
Tween Pulsate(AnyObject transform, float scaleUp, int repeat) {
  return Sequence(*transform)
      .AppendInterval(1.2f)
      .Append(tween::PunchScale(transform, Vec2(scaleUp), 0.3f, 0))
      .Append(tween::PunchScale(transform, Vec2(scaleUp), 0.6f, 0))
      .SetLoops(repeat);
}

Tween Pulse(AnyObject transform, float scaleUp, float growTime, int repeat) {
  return Sequence(*transform)
      .Append(tween::Scale(transform, scaleUp, growTime).SetEase(Ease::InOutSine))
      .Append(tween::Scale(transform, transform->LocalScale().x, growTime).SetEase(Ease::InOutSine))
      .SetLoops(repeat);
}

// Linear, so that one turn runs into the next without slowing down at the seam.
Tween Rotate(AnyObject transform, float dur) {
  return Sequence(*transform).Append(tween::RotateBy(transform, -360, dur).SetEase(Ease::Linear)).SetLoops(Endless);
}

Tween PopIn(AnyObject transform, float iniScale, float maxScale) {
  // Read before `iniScale` overwrites it, as this is the size that the bounce settles on.
  const Vec2 rest = transform->LocalScale();
  transform->SetLocalScale(iniScale);
  return Sequence(*transform)
      .Append(tween::Scale(transform, maxScale, 0.25f))
      .Append(tween::Scale(transform, rest, 0.2f).SetEase(Ease::OutBounce));
}

// The ring grows from 0 to 0.5 s and fades from 0.15 to 0.65 s, so it is still fading after it has
// reached full size.
Tween SpreadAndFade(const Ref<SpriteRenderer>& ring, engine::Color color) {
  ring->Host().SetLocalScale(0);
  ring->SetColor(color);
  return Sequence(ring)
      .Append(tween::Scale(ring, 1.5f, 0.5f))
      .Insert(0.15f, tween::Fade(ring, 0, 0.5f))
      .SetEase(Ease::OutQuad);
}

Tween PlayRingAnimation(const Ref<SpriteRenderer>& ring, engine::Color color) {
  ring->Host().SetLocalScale(0);
  ring->SetColor(color);
  ring->SetSprite(ContentManager::GetSprite("ring_white"));
  // Appended behind the whole motion, so the renderer is emptied and made white again only when
  // the ring has faded, ready for its next use.
  return SpreadAndFade(ring, color).AppendCallback([ring] {
    ring->SetSprite(nullptr);
    ring->SetColor(engine::Color::White());
  });
}

// Takes 4 * 0.0833, about a third of a second, and calls `callback` after the renderer has been
// emptied. Fewer than four names throw std::out_of_range while the sequence is being built.
void PlayGenericSpriteAnimation(const std::vector<std::string>& sprites, const Ref<SpriteRenderer>& renderer,
                                Callback<> callback) {
  constexpr int Frames = 4;
  constexpr float FrameSeconds = 0.0833f;
  const Tween sequence = Sequence(renderer);
  for (int frame = 0; frame < Frames; ++frame) {
    // Each step holds its own copy of the name, because the caller's list may be gone when the
    // step runs.
    sequence
        .AppendCallback([renderer, name = sprites.at(frame)] { renderer->SetSprite(ContentManager::GetSprite(name)); })
        .AppendInterval(FrameSeconds);
  }
  sequence.AppendCallback([renderer] { renderer->SetSprite(nullptr); }).AppendCallback(std::move(callback));
}

Tween Shoot(AnyObject transform, Vec2 to, float dur) {
  return Sequence(*transform).Append(tween::Move(transform, to, dur).SetEase(Ease::Linear));
}

Tween ShootProjectile(AnyObject parent, const Sprite& sprite, Vec2 from, Vec2 to, float dur) {
  constexpr int Order = 210;
  const Ref<SpriteRenderer> projectile = Object::Create("Projectile").Add<SpriteRenderer>();
  projectile->Host().SetPosition(from);
  if (parent) projectile->Host().SetParent(parent);
  projectile->SetSprite(sprite);
  projectile->SetSorting(SortingLayer::Stones, Order);
  // Invisible during the 0.45 s of waiting, so the whole animation takes 0.45 s plus `dur`.
  projectile->SetColor(engine::Color::Clear());
  // The caller's further steps outlive the projectile, so the sequence cannot belong to it.
  return Sequence(parent ? Owner(*parent) : Owner::Program())
      .AppendInterval(0.45f)
      .AppendCallback(projectile, [projectile] { projectile->SetColor(engine::Color::White()); })
      .Append(tween::Move(projectile, to, dur).SetEase(Ease::Linear))
      .AppendCallback([projectile] { Destroy(projectile); });
}

Tween StoneThrowAnimation(AnyObject stone, const Ref<SpriteRenderer>& sprite, Vec2 from, float delay) {
  constexpr int FlyingOrder = 1000;
  // The stone must already stand where it is to land: its position is read here, before it is
  // moved to `from`.
  const Vec2 landing = stone->Position();
  // Remembered before the flight raises it, and put back on landing.
  const int order = sprite->SortingOrder();
  sprite->SetColor(engine::Color::Clear());
  sprite->SetSortingOrder(FlyingOrder);
  stone->SetPosition(from);
  return Sequence(*stone)
      .AppendInterval(delay)
      .Append(tween::Jump(stone, landing, 10, 1, 1))
      .Join(tween::Tint(sprite, engine::Color::White(), 0.2f).SetEase(Ease::Linear))
      .AppendCallback(sprite, [sprite, order] { sprite->SetSortingOrder(order); });
}

// Needs a CanvasGroup on the shield. It waits 0.25 s, grows for 1 s while fading in, and settles
// in 0.75 s: 2 s in all.
Tween ShowImmunityAnimation(AnyObject shield, Vec2 from) {
  const Vec2 place = shield->LocalPosition();
  const Ref<CanvasGroup> group = shield->Get<CanvasGroup>();
  shield->SetLocalPosition(from + Vec2(0, 150));
  group->SetAlpha(0);
  return Sequence(*shield)
      .AppendInterval(0.25f)
      .Append(tween::Scale(shield, 2, 1))
      .Join(tween::Fade(group, 1, 0.4f).SetEase(Ease::Linear))
      .Append(tween::MoveLocal(shield, place, 0.75f))
      .Join(tween::Scale(shield, 1, 0.75f));
}

Tween FlyToPosition(AnyObject item, Vec2 startPosition, Vec2 destination, float endScale, float delay) {
  constexpr float SecondsPerUnit = 0.125f;
  item->SetLocalScale(0);
  // Scatters the start by up to 3 units sideways and 2 to 4 units down, so that several rewards do
  // not lie on top of each other.
  item->SetPosition(startPosition + Vec2{Random().Range(-3.f, 3.f), Random().Range(-4.f, -2.f)});
  // Measured from the unscattered start, so rewards with the same end points fly equally long: 8
  // units take 1 s.
  const float flight = Distance(startPosition, destination) * SecondsPerUnit;
  // The spin is a tween of its own beside the sequence. It has the same delay and length as the
  // move, so both start and stop together.
  tween::RotateBeyond360(item, -360, flight).SetEase(Ease::OutSine).SetDelay(delay);
  return Sequence(*item)
      .AppendInterval(delay)
      .Append(tween::Scale(item, endScale, 0.4f))
      .Join(tween::Move(item, destination, flight).SetEase(Ease::InBack));
}

}  // namespace game::AnimUtil
