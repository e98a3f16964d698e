/*
 * Builds the tweens that move, scale, turn and shake an object. Each public function pairs a
 * `Channel`, which reads and writes one property, with a path, which computes a value from the
 * start value and the eased progress. `Along` joins the two into a `Custom` tween: the start value
 * is read when the tween begins, and from then on each paint writes the path's result through the
 * channel. Jumps, punches and shakes shape their motion inside the path and therefore set a linear
 * ease.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/core/random.h"

namespace engine::tween {
namespace {

/// One of an object's pairs of numbers.
struct Channel {
  // Plain function pointers, so a channel can be a constant and is cheap to copy into the lambdas
  // of a tween.
  Vec2 (*get)(const Object&);
  void (*set)(Object&, Vec2);
};

constexpr Channel WorldPosition{[](const Object& o) { return o.Position(); },
                                [](Object& o, Vec2 v) { o.SetPosition(v); }};
constexpr Channel LocalPosition{[](const Object& o) { return o.LocalPosition(); },
                                [](Object& o, Vec2 v) { o.SetLocalPosition(v); }};
constexpr Channel AnchoredPosition{[](const Object& o) { return o.Rect().AnchoredPosition(); },
                                   [](Object& o, Vec2 v) { o.Rect().SetAnchoredPosition(v); }};
constexpr Channel LocalScale{[](const Object& o) { return o.LocalScale(); },
                             [](Object& o, Vec2 v) { o.SetLocalScale(v); }};
constexpr Channel RectSize{[](const Object& o) { return o.Rect().SizeDelta(); },
                           [](Object& o, Vec2 v) { o.Rect().SetSizeDelta(v); }};
// A single number travels in x; y is 0 when read and ignored when written, so paths may leave
// anything there.
constexpr Channel Angle{[](const Object& o) { return Vec2(o.LocalRotation(), 0); },
                        [](Object& o, Vec2 v) { o.SetLocalRotation(v.x); }};

/// `path` gives the value from the start value and the progress.
template <class Path>
Tween Along(AnyObject target, Channel channel, float seconds, Path path) {
  Object& object = *target;
  // The object is captured by reference, which relies on it also being the tween's target: a node
  // shows nothing more once its target is dead.
  return Custom(object, seconds, [&object, channel, path]() -> Painter {
    // `from` is read once, when the outer lambda runs, and kept by the painter. Loops and restarts
    // thus start from the same value, and a tween later in a sequence starts where the earlier
    // ones left the object.
    return [&object, channel, path, from = channel.get(object)](float progress) {
      channel.set(object, path(from, progress));
    };
  });
}

// Returns `to` itself at the end, free of rounding. Progress beyond 1 is let through for eases
// that overshoot: from 0 to 10, a progress of 1.1 gives 11.
Vec2 Between(Vec2 from, Vec2 to, float progress) { return progress == 1 ? to : LerpUnclamped(from, to, progress); }

Tween Towards(AnyObject object, Channel channel, Vec2 to, float seconds) {
  return Along(object, channel, seconds, [to](Vec2 from, float progress) { return Between(from, to, progress); });
}

Tween By(AnyObject object, Channel channel, Vec2 offset, float seconds) {
  // The offset counts from the remembered start, so a restarting loop repeats the same way and
  // does not add up.
  return Along(object, channel, seconds, [offset](Vec2 from, float progress) { return from + offset * progress; });
}

/// Leaves the other axis to whoever else moves it.
Tween OnAxis(AnyObject target, Channel channel, int axis, float to, float seconds) {
  return Along(target, channel, seconds, [&object = *target, channel, axis, to](Vec2 from, float progress) {
    // Read afresh on each paint. Taking the other axis from `from` would undo what, say, a `MoveY`
    // running beside this `MoveX` has written.
    Vec2 value = channel.get(object);
    value[axis] = Between(from, Vec2(to), progress)[axis];
    return value;
  });
}

Tween Arcs(AnyObject object, Channel channel, Vec2 to, float height, int jumps, float seconds) {
  const auto path = [=](Vec2 from, float progress) {
    // Each jump is a parabola over a phase from 0 to 1, where 4 * phase * (1 - phase) peaks at 1.
    // With 2 jumps, progress 0.25 gives phase 0.5 and the full height, and progress 0.5 touches
    // the straight line between them. Counts below 1 make one jump.
    const float phase = Repeat(progress * static_cast<float>(std::max(jumps, 1)), 1);
    return Between(from, to, progress) + Vec2(0, height * 4 * phase * (1 - phase));
  };
  return Along(object, channel, seconds, path).SetEase(Ease::Linear);
}

/// Goes through the offsets that `swing` gives, each weaker and slower than the last, and back to the start.
template <class Swing>
Tween Swings(AnyObject object, Channel channel, float seconds, int vibrato, Ease ease, Swing swing) {
  // A vibrato of 10 over 0.5 seconds gives 5 keys after the first. The minimum of 2 leaves room
  // for one swing and the return.
  const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
  std::vector<Curve::Key> keys{{0, Vec4()}};
  for (int i = 1; i <= count; ++i) {
    // With a count of 4 the swings are weighted 1, 0.75 and 0.5, and the last key is zero to land
    // on the start value. Their times are 0.1, 0.3, 0.6 and 1, so each stretch is longer than the
    // one before.
    const Vec2 offset =
        i == count ? Vec2() : swing(i - 1) * (1 - static_cast<float>(i - 1) / static_cast<float>(count));
    const float time = static_cast<float>(i * (i + 1)) / static_cast<float>(count * (count + 1));
    keys.push_back({time, Vec4(offset, 0, 0), ease});
  }
  const auto path = [offsets = Curve(std::move(keys), 2)](Vec2 from, float progress) {
    return from + Vec2(offsets.Sample(progress));
  };
  // The keys carry the ease of each swing; another ease on top would distort their times.
  return Along(object, channel, seconds, path).SetEase(Ease::Linear);
}

Tween Punch(AnyObject object, Channel channel, Vec2 punch, float seconds, int vibrato, float elasticity) {
  // Even swings go out by the whole punch, odd ones back past the start. A punch of 10 with
  // elasticity 0.5 and a count of 4 visits 10, -3.75, 5 and 0. At elasticity 0 the odd swings stop
  // at the start.
  return Swings(object, channel, seconds, vibrato, Ease::OutQuad,
                [=](int index) { return index % 2 == 0 ? punch : -punch * Clamp01(elasticity); });
}

Tween Shake(AnyObject object, Channel channel, float seconds, Vec2 strength, int vibrato, float randomness) {
  float heading = CosmeticRandom().Range(0.f, 360.f);
  // `Swings` calls this only while it builds the keys, so `heading` may be captured by reference.
  // The random directions are fixed then, and each loop repeats the same shake.
  return Swings(object, channel, seconds, vibrato, Ease::Linear, [&](int) {
    // Turns back and then strays: from heading 30 with a randomness of 90, the next lies between
    // 120 and 300. With 0 all swings share one line.
    heading += 180 + CosmeticRandom().Range(-randomness, randomness);
    return Direction(heading) * strength;
  });
}

}  // namespace

Tween Move(AnyObject object, Vec2 to, float seconds) { return Towards(object, WorldPosition, to, seconds); }
Tween MoveX(AnyObject object, float to, float seconds) { return OnAxis(object, WorldPosition, 0, to, seconds); }
Tween MoveY(AnyObject object, float to, float seconds) { return OnAxis(object, WorldPosition, 1, to, seconds); }
Tween MoveAtSpeed(AnyObject object, Vec2 to, float unitsPerSecond) {
  // A distance of 10 at 5 units a second takes 2 seconds; a speed of zero or less gives length 0,
  // which shows the end at once. The length is settled here, but the start value only when the
  // tween begins.
  return Move(object, to, unitsPerSecond > 0 ? Distance(object->Position(), to) / unitsPerSecond : 0);
}
Tween MoveLocal(AnyObject object, Vec2 to, float seconds) { return Towards(object, LocalPosition, to, seconds); }
Tween MoveLocalX(AnyObject object, float to, float seconds) { return OnAxis(object, LocalPosition, 0, to, seconds); }
Tween MoveLocalY(AnyObject object, float to, float seconds) { return OnAxis(object, LocalPosition, 1, to, seconds); }
Tween MoveLocalBy(AnyObject object, Vec2 offset, float seconds) { return By(object, LocalPosition, offset, seconds); }
Tween MoveAnchored(AnyObject object, Vec2 to, float seconds) { return Towards(object, AnchoredPosition, to, seconds); }
Tween MoveAnchoredX(AnyObject object, float to, float seconds) {
  return OnAxis(object, AnchoredPosition, 0, to, seconds);
}
Tween MoveAnchoredY(AnyObject object, float to, float seconds) {
  return OnAxis(object, AnchoredPosition, 1, to, seconds);
}

Tween Jump(AnyObject object, Vec2 to, float height, int jumps, float seconds) {
  return Arcs(object, WorldPosition, to, height, jumps, seconds);
}
Tween JumpLocal(AnyObject object, Vec2 to, float height, int jumps, float seconds) {
  return Arcs(object, LocalPosition, to, height, jumps, seconds);
}
Tween JumpAnchored(AnyObject object, Vec2 to, float height, int jumps, float seconds) {
  return Arcs(object, AnchoredPosition, to, height, jumps, seconds);
}

Tween Scale(AnyObject object, Vec2 to, float seconds) { return Towards(object, LocalScale, to, seconds); }
Tween Scale(AnyObject object, float to, float seconds) { return Scale(object, Vec2(to), seconds); }
Tween ScaleX(AnyObject object, float to, float seconds) { return OnAxis(object, LocalScale, 0, to, seconds); }
Tween ScaleY(AnyObject object, float to, float seconds) { return OnAxis(object, LocalScale, 1, to, seconds); }
Tween SizeDelta(AnyObject object, Vec2 to, float seconds) { return Towards(object, RectSize, to, seconds); }

Tween Rotate(AnyObject object, float degrees, float seconds) {
  // Goes from 350 to 10 by adding 20, and so ends on 370 instead of sweeping back through 340
  // degrees.
  return Along(object, Angle, seconds,
               [degrees](Vec2 from, float progress) { return from + DeltaAngle(from.x, degrees) * progress; });
}
Tween RotateBeyond360(AnyObject object, float degrees, float seconds) {
  return Along(object, Angle, seconds, [degrees](Vec2 from, float progress) {
    // A start of -90 counts as 270, so turning to 720 sweeps 450 degrees.
    return Between(Vec2(Repeat(from.x, 360)), Vec2(degrees), progress);
  });
}
Tween RotateBy(AnyObject object, float degrees, float seconds) { return By(object, Angle, Vec2(degrees), seconds); }

// Like the other punches and shakes, this writes both axes from the remembered start, so it
// competes with any other tween of the same property.
Tween PunchPosition(AnyObject object, Vec2 punch, float seconds, int vibrato, float elasticity) {
  return Punch(object, LocalPosition, punch, seconds, vibrato, elasticity);
}
Tween PunchScale(AnyObject object, Vec2 punch, float seconds, int vibrato, float elasticity) {
  return Punch(object, LocalScale, punch, seconds, vibrato, elasticity);
}
Tween PunchRotation(AnyObject object, float degrees, float seconds, int vibrato, float elasticity) {
  return Punch(object, Angle, Vec2(degrees), seconds, vibrato, elasticity);
}

Tween ShakePosition(AnyObject object, float seconds, Vec2 strength, int vibrato, float randomness) {
  return Shake(object, LocalPosition, seconds, strength, vibrato, randomness);
}
Tween ShakeScale(AnyObject object, float seconds, Vec2 strength, int vibrato, float randomness) {
  return Shake(object, LocalScale, seconds, strength, vibrato, randomness);
}

}  // namespace engine::tween
