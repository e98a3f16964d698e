/*
 * Builds cut-out figures from the "skeletons" section of the content and hands them out as handles
 * to one shared, unchanging figure. Find does the lookup for Named and FromData, which differ in
 * what they do about a missing name. Load reads the bones first, since pieces and clip tracks are
 * then resolved to bone indices through BoneNamed. Figures and clips stay in static maps once
 * read, so content that changes later doesn't reach them.
 */
#include "engine/anim/skeleton_data.h"

#include <algorithm>
#include <map>

#include "engine/assets/content.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// Figures that list the same set share its clips. The slot is made before the clip is read, so
// when a check below throws, it stays null and the next call reads the clip again.
std::shared_ptr<const Clip> SharedClip(const std::string& set, const std::string& name, const Data& data) {
  [[clang::no_destroy]] static std::map<std::pair<std::string, std::string>, std::shared_ptr<const Clip>> clips;
  std::shared_ptr<const Clip>& clip = clips[{set, name}];
  if (clip) return clip;

  data.AllowOnly({"length", "loop", "ease", "tracks", "events"});
  Clip read = Clip::FromData(data);
  for (const Clip::Track& track : read.tracks) {
    using enum Clip::Property;
    if (std::ranges::count(std::array{Position, Rotation, Scale, Alpha}, track.property) == 0)
      track.target.Fail("a bone has no '" + track.field + "'");
  }
  return clip = std::make_shared<const Clip>(std::move(read));
}

}  // namespace

SkeletonData SkeletonData::Find(std::string_view name) {
  [[clang::no_destroy]] static std::map<std::string, SkeletonData, std::less<>> loaded;
  if (const auto known = loaded.find(name); known != loaded.end()) return known->second;
  const Data entry = Content::Section("skeletons").Find(name);
  // An unknown name isn't remembered, so the content is asked again next time.
  if (!entry) return nullptr;
  SkeletonData data;
  data.figure = std::make_shared<const Figure>(Load(name, entry));
  return loaded[std::string(name)] = data;
}

SkeletonData SkeletonData::Named(std::string_view name) {
  if (SkeletonData data = Find(name)) return data;
  throw ContentError("there is no skeleton '" + std::string(name) + "'");
}

SkeletonData SkeletonData::FromData(const Data& name) {
  if (!name || name.Text().empty()) return nullptr;
  if (SkeletonData data = Find(name.Text())) return data;
  name.Fail("there is no skeleton '" + name.Text() + "'");
}

SkeletonData::Figure SkeletonData::Load(std::string_view name, const Data& entry) {
  const auto bounds = Read<Vec4>(entry["bounds"]);
  Figure figure{.name = std::string(name), .bounds = {{bounds.x, bounds.y}, {bounds.z, bounds.w}}};
  std::vector<Vec2> joints;
  for (const Data& bone : entry["bones"].Items()) {
    // Only the bones read so far are searched, so a parent has to be listed before its children.
    // Without a match the index is -1 and the bone is a root.
    const int parent = figure.BoneNamed(ReadOr(bone["parent"], std::string()));
    joints.push_back(Read<Vec2>(bone["joint"]));
    // Joints are authored in the figure's space but stored relative to the parent: a parent at
    // (10, 40) and a child at (10, 65) give the child (0, 25).
    figure.bones.push_back({bone["name"].Text(), parent, joints.back() - (parent < 0 ? Vec2(0) : joints[parent])});
  }
  for (const Data& piece : entry["pieces"].Items()) {
    figure.pieces.push_back(
        {figure.BoneNamed(piece["bone"].Text()), Sprite::FromData(piece["sprite"]), piece.Has("hidden")});
  }
  for (const Data& set : entry["clips"].Items()) {
    for (const auto& [clipName, clip] : Content::Section("clips").Find(set.Text()).Members())
      figure.AddAnimation(clipName, SharedClip(set.Text(), clipName, clip));
  }
  return figure;
}

int SkeletonData::Figure::BoneNamed(std::string_view boneName) const {
  const auto found = std::ranges::find(bones, boneName, &Bone::name);
  return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

void SkeletonData::Figure::AddAnimation(const std::string& clipName, std::shared_ptr<const Clip> clip) {
  Animation animation{clipName, std::move(clip)};
  // Keeps one entry for each track, in the same order. It belongs to the figure and not to the
  // shared clip, as the same target can have another index in another figure.
  for (const Clip::Track& track : animation.clip->tracks) animation.bones.push_back(BoneNamed(track.target.Text()));
  // A clip of a later set takes the place of an earlier one with the same name, so a figure can
  // list a common set first and then its own variations.
  const auto replaced = std::ranges::find(animations, clipName, &Animation::name);
  (replaced == animations.end() ? animations.emplace_back() : *replaced) = std::move(animation);
}

// The empty figure lets a null handle answer with no bones, pieces or animations, so callers
// needn't test it first.
const SkeletonData::Figure& SkeletonData::Get() const {
  [[clang::no_destroy]] static const Figure none;
  return figure ? *figure : none;
}

// The pointer stays good after this handle is gone, as the map in Find keeps the figure.
const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
  const auto found = std::ranges::find(Get().animations, name, &Animation::name);
  return found == Get().animations.end() ? nullptr : &*found;
}

std::vector<std::string> SkeletonData::AnimationNames() const {
  std::vector<std::string> names;
  for (const Animation& animation : Get().animations) names.push_back(animation.name);
  return names;
}

}  // namespace engine
