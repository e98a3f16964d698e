#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

/// The play area. Screen points are its pixels, from the bottom left.
class Screen {
 public:
  static int Width() { return width; }
  static int Height() { return height; }
  static Vec2 Size() { return Vec2(width, height); }
  static Box Area() { return {{0, 0}, Size()}; }
  /// Width over height.
  static float Aspect() { return Size().x / Size().y; }
  static float Dpi() { return dpi; }
  /// The pixels that no notch or system bar covers.
  static Box SafeArea() { return safeShare ? Box{safeShare->min * Size(), safeShare->max * Size()} : Area(); }

  // For the window, and for tests
  static void SetSize(int newWidth, int newHeight) {
    width = newWidth < 1 ? 1 : newWidth;
    height = newHeight < 1 ? 1 : newHeight;
  }
  static void SetDpi(float value) { dpi = value; }
  /// In pixels of the present size; it keeps its share of the screen when that changes.
  static void SetSafeArea(const Box& area) { safeShare = Box{area.min / Size(), area.max / Size()}; }

 private:
  static inline int width = 540;
  static inline int height = 960;
  static inline float dpi = 96;
  static inline std::optional<Box> safeShare;
};

}  // namespace engine
