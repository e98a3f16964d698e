#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

/// The frame clock. It moves only when the frame loop steps, so a simulated run is as exact as a real one.
class Time {
 public:
  static constexpr float FrameSeconds = 1.f / 60;
  static constexpr float FixedSeconds = 0.02f;

  /// Scaled seconds of this frame; inside a fixed step, the step.
  static float Delta() { return delta; }
  static float UnscaledDelta() { return unscaledDelta; }
  /// Scaled seconds since the start.
  static double Now() { return now; }
  /// Unscaled seconds since the start.
  static double Real() { return real; }
  static std::int64_t Frame() { return frame; }

  static float Scale() { return scale; }
  static void SetScale(float value) { scale = value < 0 ? 0 : value; }

 private:
  friend class FrameLoop;

  static inline float delta = 0;
  static inline float unscaledDelta = 0;
  static inline float scale = 1;
  static inline double now = 0;
  /// The simulated calendar clock reads it from any thread.
  static inline std::atomic<double> real = 0;
  static inline std::int64_t frame = 0;
};

}  // namespace engine
