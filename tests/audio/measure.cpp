/*
 * Turns clips and loopback output into mono samples and measures them. Decode and Record produce
 * the sounds, one from a file and the other frame by frame from the mixer, at the rate that the
 * measures assume. The level measures rest on Dot, the sum of products, and on Decibels. Pitch
 * instead tries a ladder of frequencies with PowerAt.
 */
#include "measure.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "engine/audio/ogg_reader.h"
#include "engine/core/time.h"
#include "support/support.h"

namespace test {
namespace {

constexpr std::size_t Window = Rate / 10;

// The floor of 1e-9 keeps silence finite, at -180 dB, where the logarithm of zero would be minus
// infinity.
double Decibels(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9)); }

// Stops at the end of the shorter span, which lets Likeness pass sounds of different lengths.
double Dot(std::span<const float> a, std::span<const float> b) {
  return std::inner_product(a.begin(), a.begin() + std::min(std::ssize(a), std::ssize(b)), b.begin(), 0.0);
}

/// Goertzel's recurrence.
double PowerAt(std::span<const float> sound, double hertz) {
  const double turn = 2 * std::cos(2 * std::numbers::pi * hertz / Rate);
  double last = 0;
  double before = 0;
  for (const float sample : sound) before = std::exchange(last, sample + turn * last - before);
  return last * last + before * before - turn * last * before;
}

}  // namespace

std::vector<float> Decode(const engine::AudioClip& clip) {
  engine::OggReader reader(clip.File());
  const std::vector<std::int16_t> samples = reader.ReadAll();
  const int channels = reader.Channels();
  std::vector<float> sound(samples.size() / channels);
  // Averages the channels of a frame and scales to full scale: stereo samples 16384 and 0 add 0.25
  // and 0.
  for (std::size_t i = 0; i < samples.size(); ++i) sound[i / channels] += samples[i] / (32768.f * channels);
  return sound;
}

std::vector<float> Record(engine::AudioOutput& output, float seconds) {
  std::vector<float> sound;
  for (long frames = std::lround(seconds / engine::Time::FrameSeconds); frames > 0; --frames) {
    // Each frame is mixed before it is stepped, so a change made just before Record is heard from
    // the first sample.
    const std::vector<float> mix = output.Listen(engine::Time::FrameSeconds);
    for (std::size_t i = 0; i < mix.size(); i += 2) sound.push_back((mix[i] + mix[i + 1]) / 2);
    Step();
  }
  return sound;
}

double Peak(std::span<const float> sound) {
  const auto [lowest, highest] = std::ranges::minmax(sound);
  return Decibels(std::max(-lowest, highest));
}

double Level(std::span<const float> sound) { return Decibels(std::sqrt(Dot(sound, sound) / sound.size())); }

double Loudness(std::span<const float> sound) {
  double loudest = 0;
  // Windows of 4410 samples start every 1102, so a short burst is not split between two. The sum
  // is divided by a whole window even at the end, which keeps a short remainder from counting as
  // loud.
  for (std::size_t start = 0; start < sound.size(); start += Window / 4) {
    const auto stretch = sound.subspan(start, std::min(Window, sound.size() - start));
    loudest = std::max(loudest, Dot(stretch, stretch));
  }
  return Decibels(std::sqrt(loudest / Window));
}

double Pitch(std::span<const float> sound) {
  constexpr double MiddleC = 261.63;
  const auto start = sound.first(std::min(Window, sound.size()));
  double best = 0;
  double strongest = 0;
  // Tries 48 steps to the octave, from 12 semitones below middle C to 65.75 above. Step 48 is 12
  // semitones, or 523.26 Hz. Silence gives 0, the same as middle C.
  for (int quarters = -12 * 4; quarters < 66 * 4; ++quarters) {
    const double power = PowerAt(start, MiddleC * std::exp2(quarters / 48.0));
    if (power <= strongest) continue;
    strongest = power;
    best = quarters / 4.0;
  }
  return best;
}

double Likeness(std::span<const float> a, std::span<const float> b) {
  const std::size_t size = std::min(a.size(), b.size());
  return Dot(a, b) / std::sqrt(Dot(a.first(size), a) * Dot(b.first(size), b));
}

}  // namespace test
