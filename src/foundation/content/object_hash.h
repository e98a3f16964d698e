#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/fields.h"

namespace game {

/// A short authored list of named handles, looked up by exact name.
template <class T>
struct ObjectHash {
  static ObjectHash FromData(const engine::Data& list) { return {engine::Read<std::vector<T>>(list)}; }

  /// The first of that name, or null.
  T operator[](std::string_view objectName) const {
    const auto found = std::ranges::find(Objects, objectName, &T::Name);
    return found == Objects.end() ? T() : *found;
  }

  std::vector<T> Objects;
};

using SpriteHash = ObjectHash<engine::Sprite>;

}  // namespace game
