/*
 * Plain arithmetic on interleaved samples measures and shapes sound. Times are first rounded to
 * whole frames and then multiplied by the number of channels, so that cuts and offsets never
 * separate the channels of a frame. Levels are turned into factors before they touch the samples.
 */
#include "bake/audio/waveform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

// Keeps the logarithm away from zero: complete silence measures -180 dB.
constexpr double Silence = 1e-9;
constexpr double InaudibleBelowPeak = 50;
constexpr double BassCutoffHertz = 150;

double Decibels(double amplitude) { return 20 * std::log10(std::max(amplitude, Silence)); }
double Amplitude(double decibels) { return std::pow(10, decibels / 20); }

std::size_t Frames(double seconds) {
  return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * Waveform::Rate));
}

}  // namespace

double Waveform::Length() const { return static_cast<double>(samples.size()) / channels / Rate; }

double Waveform::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return Decibels(peak);
}

// A simple low-pass filter for each channel follows the bass, and what remains of the sample
// counts as energy. The running sum gains the newest energy and loses the one `span` samples back,
// so the cost does not grow with the window. The window must cover at least one frame, as `span`
// is a divisor.
double Waveform::Loudness(double window) const {
  const std::size_t span = Frames(window) * channels;
  constexpr double Follow = 2 * std::numbers::pi * BassCutoffHertz / Rate;
  std::vector<double> bass(channels);
  std::vector<double> energies(samples.size());
  double sum = 0;
  double loudest = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    double& low = bass[i % channels];
    low += Follow * (samples[i] - low);
    energies[i] = (samples[i] - low) * (samples[i] - low);
    sum += energies[i] - (i >= span ? energies[i - span] : 0);
    loudest = std::max(loudest, sum);
  }
  // A sound shorter than the window is still divided by the whole window: a steady 0.05 s in a
  // window of 0.1 s measures 3 dB less.
  return Decibels(std::sqrt(loudest / static_cast<double>(span)));
}

void Waveform::Amplify(double decibels) {
  const auto factor = static_cast<float>(Amplitude(decibels));
  for (float& sample : samples) sample *= factor;
}

// Both sounds must have the same number of channels, since samples are matched by index alone.
void Waveform::Add(const Waveform& other, double start) {
  const std::size_t offset = Frames(start) * channels;
  samples.resize(std::max(samples.size(), offset + other.samples.size()));
  for (std::size_t i = 0; i < other.samples.size(); ++i) samples[offset + i] += other.samples[i];
}

void Waveform::FadeIn(double duration) {
  const std::size_t span = std::min(Frames(duration) * channels, samples.size());
  for (std::size_t i = 0; i < span; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(span);
}

void Waveform::FadeOut(double duration) {
  const std::size_t span = std::min(Frames(duration) * channels, samples.size());
  for (std::size_t i = 0; i < span; ++i) {
    const float left = static_cast<float>(i) / static_cast<float>(span);
    // Runs backwards from the last sample, which becomes 0. Halfway through the fade the factor is
    // 0.25.
    samples[samples.size() - 1 - i] *= left * left;
  }
}

void Waveform::SetLength(double length) { samples.resize(Frames(length) * channels); }

void Waveform::TrimTail() {
  const double floor = Amplitude(Peak() - InaudibleBelowPeak);
  std::size_t end = samples.size();
  while (end > 0 && std::abs(samples[end - 1]) < floor) --end;
  // Rounds up to a whole frame: in stereo, an end of 5 keeps 6 samples.
  samples.resize((end + channels - 1) / channels * channels);
}

void Waveform::WrapAround(double length) {
  const std::size_t span = Frames(length) * channels;
  // A piece of 12 s wrapped at 10 s gets its last 2 s added to its first 2. The length must be at
  // least one frame.
  for (std::size_t i = span; i < samples.size(); ++i) samples[i % span] += samples[i];
  samples.resize(span);
}

}  // namespace bake
