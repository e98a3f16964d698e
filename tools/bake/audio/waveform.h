#pragma once

#include <cstddef>
#include <vector>

namespace bake {

/// Sound in memory: interleaved samples, with full scale at 1. Times are in seconds, levels in decibels of full scale.
struct Waveform {
  static constexpr int Rate = 44100;

  int channels = 1;
  std::vector<float> samples;

  // Measuring
  double Length() const;
  double Peak() const;
  /// The level of the loudest stretch of `window` seconds, leaving out the deep bass that a small speaker cannot play.
  double Loudness(double window) const;

  // Shaping
  void Amplify(double decibels);
  void Add(const Waveform& other, double start);
  void FadeIn(double duration);
  void FadeOut(double duration);
  /// Cuts, or extends with silence.
  void SetLength(double length);
  /// Drops the end that is too quiet to hear beside the peak.
  void TrimTail();
  /// Cuts to `length` and lays what rang on over the beginning, where a loop plays it.
  void WrapAround(double length);
};

}  // namespace bake
