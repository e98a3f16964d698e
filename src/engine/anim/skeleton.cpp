/*
 * Plays a skeleton's animations and draws its pieces. `Advance` moves only the playhead and the
 * blend clock, sends events and takes the next request from the queue. The pose is computed on
 * demand: `PoseOf` samples an animation, `PlaceBones` blends it with the previous one and applies
 * the parents, and `Draw` and `BonePosition` use the result. Every change of animation goes
 * through `Begin`, which decides what to blend from.
 */
#include "engine/anim/skeleton.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/scene/fields.h"

namespace engine {

ENGINE_COMPONENT(Skeleton);

/// Relative to the rest pose.
struct Skeleton::BonePose {
  BonePose Towards(const BonePose& other, float share) const {
    return {Lerp(position, other.position, share), rotation + DeltaAngle(rotation, other.rotation) * share,
            Lerp(scale, other.scale, share), Lerp(alpha, other.alpha, share),
            Lerp(hiddenAlpha, other.hiddenAlpha, share)};
  }

  Vec2 position{0};
  float rotation = 0;
  Vec2 scale{1};
  float alpha = 1;
  // Zero at rest, so hidden pieces appear only when an alpha track raises this.
  float hiddenAlpha = 0;
};

/// In the figure's screen units, with its parents' alpha applied.
struct Skeleton::PlacedBone {
  Affine matrix;
  float alpha = 1;
  float hiddenAlpha = 0;
};

void Skeleton::Bind(Fields& fields) {
  Renderer::Bind(fields);
  fields("data", data);
  fields("animation", firstAnimation);
  fields("timeScale", timeScale);
}

void Skeleton::OnEnable() {
  // An animation that was already under way goes on where it was when the object is enabled again.
  if (!current.animation) BeginFirstAnimation();
  Wake(*this);
}

void Skeleton::SetData(SkeletonData value) {
  data = std::move(value);
  // Both states and the queue point to animations of the old data, so they are cleared before the
  // first one of the new data begins.
  current = previous = {};
  mix = 0;
  queue.clear();
  BeginFirstAnimation();
}

void Skeleton::BeginFirstAnimation() {
  // Without an animation of that name nothing starts, and the figure stays in its rest pose.
  if (const auto* first = data.FindAnimation(firstAnimation)) Begin({first, first->clip->loop, 0});
}

Skeleton::Request Skeleton::RequestFor(std::string_view name, bool loop, float mixSeconds) const {
  if (const auto* animation = data.FindAnimation(name)) return {animation, loop, mixSeconds};
  throw std::invalid_argument("the skeleton '" + data.Name() + "' has no animation '" + std::string(name) + "'");
}

void Skeleton::SetAnimation(std::string_view name, bool loop, float mixSeconds) {
  // An unknown name throws before anything changes, so the present animation and the queue
  // survive.
  Begin(RequestFor(name, loop, mixSeconds));
  queue.clear();
}

void Skeleton::QueueAnimation(std::string_view name, bool loop, float mixSeconds) {
  queue.push_back(RequestFor(name, loop, mixSeconds));
  // An animation that has ended lets the skeleton rest, and only `Advance` takes from the queue.
  Wake(*this);
}

void Skeleton::Begin(const Request& request) {
  // While the last change has hardly begun to show, the older pose is still the one to blend from.
  if (mixed * 2 >= mix) previous = current;
  current = {request.animation, Playhead(*request.animation->clip, request.loop)};
  mix = request.mix;
  mixed = 0;
  Wake(*this);
}

bool Skeleton::Advance(float seconds) {
  // Clamped, so a negative scale halts the figure and does not play it backwards.
  const float step = std::max(0.f, seconds * timeScale * stateTimeScale);
  const int passesBefore = FloorToInt(current.playhead.Progress());
  const SkeletonData::Animation* playing = current.animation;
  mixed += step;
  current.playhead.Advance(step, [&](const Clip::Event& event) {
    Host().SendMessage(event.message, event.text);
    // When a receiver starts another animation, the remaining events of the old one are dropped.
    return current.animation == playing;
  });

  // A loop is never over, so a finished pass counts as its end: progress from 1.9 to 2.1 lets the
  // next in the queue begin.
  const bool ended = current.playhead.IsOver() || FloorToInt(current.playhead.Progress()) > passesBefore;
  if (ended && !queue.empty()) {
    Begin(queue.front());
    queue.erase(queue.begin());
  }
  // A clip that is over still needs frames until its blend is complete.
  return !current.playhead.IsOver() || mixed < mix;
}

std::vector<Skeleton::BonePose> Skeleton::PoseOf(const Playing& playing) const {
  std::vector<BonePose> poses(data.Bones().size());
  if (!playing.animation) return poses;
  const auto& [name, clip, bones] = *playing.animation;
  for (std::size_t i = 0; i < bones.size(); ++i) {
    // `bones` runs parallel to the clip's tracks; a negative entry is a track that moves no bone.
    if (bones[i] < 0) continue;
    BonePose& pose = poses[bones[i]];
    const Vec4 value = clip->tracks[i].curve.Sample(playing.playhead.Seconds());
    switch (clip->tracks[i].property) {
      case Clip::Property::Position: pose.position = {value.x, value.y}; break;
      case Clip::Property::Rotation: pose.rotation = value.x; break;
      case Clip::Property::Scale: pose.scale = {value.x, value.y}; break;
      // One alpha track drives both values, so the hidden pieces show along with the others.
      default: pose.alpha = pose.hiddenAlpha = value.x;
    }
  }
  return poses;
}

std::vector<Skeleton::PlacedBone> Skeleton::PlaceBones() const {
  std::vector<BonePose> poses = PoseOf(current);
  if (mixed < mix) {
    const std::vector<BonePose> before = PoseOf(previous);
    // `mixed < mix` guarantees that the divisor is above zero. After 0.03 of 0.12 seconds the
    // share is 0.25.
    for (std::size_t i = 0; i < poses.size(); ++i) poses[i] = before[i].Towards(poses[i], mixed / mix);
  }
  std::vector<PlacedBone> placed;
  placed.reserve(poses.size());
  for (const SkeletonData::Bone& bone : data.Bones()) {
    const BonePose& pose = poses[placed.size()];
    // Parents must come before their children in `Bones()`, because the parent's placement is read
    // from what has been placed so far.
    const PlacedBone parent = bone.parent < 0 ? PlacedBone() : placed[bone.parent];
    placed.push_back({parent.matrix * Affine::From(bone.joint + pose.position, pose.rotation, pose.scale),
                      parent.alpha * pose.alpha, parent.alpha * pose.hiddenAlpha});
  }
  return placed;
}

float Skeleton::UnitScale() const { return Host().TryRect() ? 1 : 1 / ScreenUnitsPerWorldUnit; }

Box Skeleton::LocalBox() const { return {data.Bounds().min * UnitScale(), data.Bounds().max * UnitScale()}; }

Vec2 Skeleton::BonePosition(std::string_view bone) const {
  // An unknown bone gives an index one past the end, for which `at` throws `std::out_of_range`.
  const auto index = std::ranges::find(data.Bones(), bone, &SkeletonData::Bone::name) - data.Bones().begin();
  return Host().ToWorld(PlaceBones().at(index).matrix.origin * UnitScale());
}

void Skeleton::Draw(Painter& painter) const {
  const Box atRest = LocalBox();
  // Limbs can leave the rest box when posed, so visibility is tested with twice its size, and
  // before the pose is worked out.
  const Box reach = Box::Around(atRest.Center(), atRest.Size() * 2.f);
  if (!data || !painter.Sees(reach)) return;
  painter.Transform(Affine::From({}, 0, Vec2(UnitScale())));
  const std::vector<PlacedBone> bones = PlaceBones();
  for (const auto& [bone, sprite, hidden] : data.Pieces()) {
    const float alpha = hidden ? bones[bone].hiddenAlpha : bones[bone].alpha;
    // Scales the sprite's own units to screen units before the bone's matrix places it.
    const Affine toScreenUnits{{sprite.Unit(), 0}, {0, sprite.Unit()}};
    if (alpha > 0) painter.Draw(sprite, bones[bone].matrix * toScreenUnits, Color().WithAlpha(alpha));
  }
}

}  // namespace engine
