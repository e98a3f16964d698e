#pragma once

#include <string>
#include <vector>

#include "bake/art/palettes.h"
#include "bake/art/sprite.h"
#include "bake/sources.h"
#include "engine/data/data.h"

namespace bake {

/// A figure in one set of skins and colours, cut into pieces.
struct Skeleton {
  struct Bone {
    std::string name;
    /// Empty for the root.
    std::string parent;
    Point joint;
  };
  struct Piece {
    std::string bone;
    bool hidden = false;
    Sprite sprite;
  };

  /// `entry` is a member of the `skeletons` of the character file `file`.
  static Skeleton Load(const engine::Data::Member& entry, const Path& file, const Sources& sources,
                       const Palettes& palettes);

  std::string name;
  engine::Data definition;
  /// Parents first.
  std::vector<Bone> bones;
  /// Back to front.
  std::vector<Piece> pieces;
  Drawing atRest;
  std::vector<Sprite> pictures;
};

}  // namespace bake
