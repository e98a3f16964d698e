#pragma once

#include <functional>
#include <type_traits>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

/// The kinds of tween. Each reads its start value when its slot begins. The target of a tween of a pose is the object,
/// whichever component named it: `Kill(label->Host())` ends the label's moves, and `Kill(label)` its fades.
namespace engine::tween {

// Values: float, Vec2, Vec4 or Color
template <class T, class Setter>
Tween To(Owner target, std::type_identity_t<std::function<T()>> get, Setter set, T to, float seconds) {
  return Custom(std::move(target), seconds, [=]() -> Painter {
    return [=, from = get()](float progress) { set(progress == 1 ? to : LerpUnclamped(from, to, progress)); };
  });
}

template <class T, class Setter>
Tween Value(Owner target, T from, std::type_identity_t<T> to, float seconds, Setter set) {
  return To<T>(std::move(target), [from] { return from; }, std::move(set), to, seconds);
}

/// A member of `target` itself, such as `Member(*material, material->tint, white, 0.2f)`.
template <class T>
Tween Member(Owner target, T& member, std::type_identity_t<T> to, float seconds) {
  return To<T>(std::move(target), [&member] { return member; }, [&member](T value) { member = value; }, to, seconds);
}

// Looks
/// For anything with a colour: sprites, images, labels.
template <class T>
Tween Tint(const Ref<T>& target, Color to, float seconds) {
  return To<Color>(
      &*target, [target] { return target->GetColor(); }, [target](Color value) { target->SetColor(value); }, to,
      seconds);
}

/// For anything with a colour or an alpha.
template <class T>
Tween Fade(const Ref<T>& target, float to, float seconds) {
  if constexpr (requires { target->SetAlpha(target->Alpha()); }) {
    return To<float>(
        &*target, [target] { return target->Alpha(); }, [target](float value) { target->SetAlpha(value); }, to,
        seconds);
  } else {
    return To<float>(
        &*target, [target] { return target->GetColor().a; },
        [target](float value) { target->SetColor(target->GetColor().WithAlpha(value)); }, to, seconds);
  }
}

template <class T>
Tween Fill(const Ref<T>& image, float to, float seconds) {
  return To<float>(
      &*image, [image] { return image->FillAmount(); }, [image](float value) { image->SetFillAmount(value); }, to,
      seconds);
}

// Position
Tween Move(AnyObject object, Vec2 to, float seconds);
Tween MoveX(AnyObject object, float to, float seconds);
Tween MoveY(AnyObject object, float to, float seconds);
/// Takes as long as the distance from where it is now needs.
Tween MoveAtSpeed(AnyObject object, Vec2 to, float unitsPerSecond);
Tween MoveLocal(AnyObject object, Vec2 to, float seconds);
Tween MoveLocalX(AnyObject object, float to, float seconds);
Tween MoveLocalY(AnyObject object, float to, float seconds);
Tween MoveLocalBy(AnyObject object, Vec2 offset, float seconds);
Tween MoveAnchored(AnyObject object, Vec2 to, float seconds);
Tween MoveAnchoredX(AnyObject object, float to, float seconds);
Tween MoveAnchoredY(AnyObject object, float to, float seconds);

// Arcs of `height` above the straight way; linear at first
Tween Jump(AnyObject object, Vec2 to, float height, int jumps, float seconds);
Tween JumpLocal(AnyObject object, Vec2 to, float height, int jumps, float seconds);
Tween JumpAnchored(AnyObject object, Vec2 to, float height, int jumps, float seconds);

// Size
Tween Scale(AnyObject object, Vec2 to, float seconds);
Tween Scale(AnyObject object, float to, float seconds);
Tween ScaleX(AnyObject object, float to, float seconds);
Tween ScaleY(AnyObject object, float to, float seconds);
Tween SizeDelta(AnyObject object, Vec2 to, float seconds);

// Rotation in the parent
/// The shortest way round.
Tween Rotate(AnyObject object, float degrees, float seconds);
/// From the angle within 0 to 360 straight to `degrees`, however many turns that is.
Tween RotateBeyond360(AnyObject object, float degrees, float seconds);
Tween RotateBy(AnyObject object, float degrees, float seconds);

// Swings that die away and end on the start value. `vibrato` is swings a second, and `elasticity` how far a punch
// swings back past the start.
Tween PunchPosition(AnyObject object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(AnyObject object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(AnyObject object, float degrees, float seconds, int vibrato = 10, float elasticity = 1);
/// `randomness` is how many degrees each swing may stray from going straight back.
Tween ShakePosition(AnyObject object, float seconds, Vec2 strength, int vibrato = 10, float randomness = 90);
Tween ShakeScale(AnyObject object, float seconds, Vec2 strength, int vibrato = 10, float randomness = 90);

}  // namespace engine::tween
