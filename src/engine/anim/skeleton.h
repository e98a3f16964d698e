#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animated.h"
#include "engine/anim/skeleton_data.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws and animates a cut-out figure, with its feet at the object's position: in world units, or in screen units on
/// an object with a rectangle. Only its clock runs every frame; the pose is worked out when it is drawn.
class Skeleton : public Renderer, private Animated {
 public:
  static constexpr float DefaultMix = 0.12f;

  void Bind(Fields& fields) override;
  void Draw(Painter& painter) const override;

  // The figure
  const SkeletonData& GetData() const { return data; }
  /// Starts its "idle", or the animation that the template names. The null handle draws nothing.
  void SetData(SkeletonData value);
  const std::string& AssetName() const { return data.Name(); }
  /// Around the figure at rest.
  Box LocalBox() const;
  /// A bone's joint as it is now posed, in the world.
  Vec2 BonePosition(std::string_view bone) const;

  // Animations; playing an unknown one throws `std::invalid_argument`
  bool HasAnimation(std::string_view name) const { return data.FindAnimation(name) != nullptr; }
  std::vector<std::string> AnimationNames() const { return data.AnimationNames(); }
  /// Plays it now, blending over `mix` seconds, and drops the queue.
  void SetAnimation(std::string_view name, bool loop, float mix = DefaultMix);
  /// Plays it when those before it have ended; a loop ends with its present pass.
  void QueueAnimation(std::string_view name, bool loop, float mix = DefaultMix);
  /// Empty when there is none.
  std::string_view AnimationName() const { return current.animation ? current.animation->name : std::string_view(); }

  // Pace: the two scales multiply
  float TimeScale() const { return timeScale; }
  void SetTimeScale(float value) { timeScale = value; }
  float StateTimeScale() const { return stateTimeScale; }
  void SetStateTimeScale(float value) { stateTimeScale = value; }

 private:
  struct Request {
    const SkeletonData::Animation* animation;
    bool loop;
    float mix;
  };
  struct Playing {
    const SkeletonData::Animation* animation = nullptr;
    Playhead playhead;
  };
  struct BonePose;
  struct PlacedBone;

  void OnEnable() override;
  bool Advance(float seconds) override;

  Request RequestFor(std::string_view name, bool loop, float mix) const;
  void Begin(const Request& request);
  void BeginFirstAnimation();
  /// The object's units to a screen unit.
  float UnitScale() const;
  std::vector<BonePose> PoseOf(const Playing& playing) const;
  std::vector<PlacedBone> PlaceBones() const;

  SkeletonData data;
  std::string firstAnimation = "idle";
  float timeScale = 1;
  float stateTimeScale = 1;

  Playing current;
  Playing previous;
  float mix = 0;
  float mixed = 0;
  std::vector<Request> queue;
};

}  // namespace engine
