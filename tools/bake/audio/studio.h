#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bake/audio/waveform.h"

namespace bake {

/// Drives abc2midi, FluidSynth and sox through a scratch folder of its own, so one studio serves one thread. A tool
/// that fails throws `std::runtime_error` with what it printed.
class Studio {
 public:
  enum class Room { DryMono, StereoHall };

  Studio();
  ~Studio();
  Studio(const Studio&) = delete;
  Studio& operator=(const Studio&) = delete;

  /// Plays an ABC tune on the General MIDI instruments.
  Waveform Perform(std::string_view tune, Room room) const;
  /// Runs a chain of sox effects that starts with the arguments of `synth`.
  Waveform Synthesize(std::string_view chain) const;
  /// Runs a chain of sox effects, with headroom and time to ring on. The level of the result is arbitrary.
  Waveform Process(Waveform input, std::string_view chain) const;
  /// The bytes of an Ogg Vorbis file.
  std::string Encode(const Waveform& waveform) const;

 private:
  /// Gives what the tool printed.
  std::string Run(std::vector<std::string> command) const;
  std::vector<std::string> SoxReading(const Waveform& input) const;
  Waveform SoxResult(std::vector<std::string> command, int channels, std::string_view chain) const;

  std::filesystem::path scratch;
};

}  // namespace bake
