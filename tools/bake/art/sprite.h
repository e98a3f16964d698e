#pragma once

#include <string>
#include <vector>

#include "bake/art/drawing.h"

namespace bake {

/// A sprite as it was authored.
struct Sprite {
  static constexpr double DefaultUnit = 960.0 / 22;

  std::string name;
  std::vector<std::string> aliases;
  std::string atlas;
  Drawing drawing;
  /// In the coordinates of the drawing's view.
  Point pivot;
  /// Left, top, right and bottom, or nothing.
  std::vector<double> border;
  /// Screen units to a world unit.
  double unit = DefaultUnit;
  bool repeat = false;

  /// Filled in by rendering.
  Ink ink;
};

}  // namespace bake
