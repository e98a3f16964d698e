#pragma once

#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"

/// Measurements of mono sound at 44100 Hz. Levels are in decibels of full scale.
namespace test {

inline constexpr int Rate = engine::AudioOutput::LoopbackRate;

std::vector<float> Decode(const engine::AudioClip& clip);
/// Steps the frame loop for `seconds`, and gives what a loopback output mixed meanwhile.
std::vector<float> Record(engine::AudioOutput& output, float seconds);

double Peak(std::span<const float> sound);
double Level(std::span<const float> sound);
/// The level of the loudest tenth of a second.
double Loudness(std::span<const float> sound);
/// The strongest pitch of the first tenth of a second, in semitones above middle C, to a quarter of a semitone.
double Pitch(std::span<const float> sound);
/// How alike two sounds are, from -1 to 1, whatever their levels.
double Likeness(std::span<const float> a, std::span<const float> b);

}  // namespace test
