#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"

namespace engine {

/// A handle to a cut-out figure of content/characters/, cheap to copy. Its measures are in screen units.
class SkeletonData {
 public:
  /// Parents come before their children.
  struct Bone {
    std::string name;
    int parent = -1;
    /// From the parent's joint.
    Vec2 joint;
  };
  struct Piece {
    int bone = 0;
    Sprite sprite;
    /// Shown only by an alpha track of its bone.
    bool hidden = false;
  };
  struct Animation {
    std::string name;
    std::shared_ptr<const Clip> clip;
    /// For each track its bone, or -1 when the figure lacks it.
    std::vector<int> bones;
  };

  SkeletonData() = default;
  SkeletonData(std::nullptr_t) {}

  /// Null when the content has no such skeleton.
  static SkeletonData Find(std::string_view name);
  /// Throws `ContentError` when the content has no such skeleton.
  static SkeletonData Named(std::string_view name);
  /// A name; nothing, or an empty text, gives the null handle.
  static SkeletonData FromData(const Data& name);

  explicit operator bool() const { return figure != nullptr; }
  bool operator==(const SkeletonData&) const = default;
  const std::string& Name() const { return Get().name; }
  /// Around the figure at rest, whose feet are at the origin.
  const Box& Bounds() const { return Get().bounds; }
  std::span<const Bone> Bones() const { return Get().bones; }
  /// Back to front.
  std::span<const Piece> Pieces() const { return Get().pieces; }

  /// Null for an unknown name.
  const Animation* FindAnimation(std::string_view name) const;
  std::vector<std::string> AnimationNames() const;

 private:
  struct Figure {
    int BoneNamed(std::string_view boneName) const;
    void AddAnimation(const std::string& clipName, std::shared_ptr<const Clip> clip);

    std::string name;
    Box bounds;
    std::vector<Bone> bones;
    std::vector<Piece> pieces;
    std::vector<Animation> animations;
  };

  static Figure Load(std::string_view name, const Data& entry);
  const Figure& Get() const;

  std::shared_ptr<const Figure> figure;
};

}  // namespace engine
