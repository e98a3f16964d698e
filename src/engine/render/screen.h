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
  /// Back to the screen that a run starts with, all of it safe.
  static void Reset() {
    width = StartWidth;
    height = StartHeight;
    dpi = StartDpi;
    safeShare.reset();
  }

 private:
  static constexpr int StartWidth = 540;
  static constexpr int StartHeight = 960;
  static constexpr float StartDpi = 96;

  static inline int width = StartWidth;
  static inline int height = StartHeight;
  static inline float dpi = StartDpi;
  static inline std::optional<Box> safeShare;
};

}  // namespace engine
