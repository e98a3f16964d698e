#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/ogg_reader.h"

namespace engine {

/// One sounding of a file on the output; it stops when destroyed. A short file is decoded once and kept; a long one is
/// decoded a little in each frame, ahead of what is heard.
class Voice {
 public:
  struct Settings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
  };

  /// Throws `std::runtime_error` when the file cannot be read. `length` and `start` are in seconds.
  Voice(AudioOutput& output, const std::filesystem::path& file, double length, double start, const Settings& settings);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  void Apply(const Settings& settings);
  /// Call once a frame.
  void Feed();

  static void Fill(unsigned buffer, std::span<const std::int16_t> samples, const OggReader& format);

 private:
  /// Together they last through a frame of two seconds.
  static constexpr int StreamBuffers = 10;

  bool QueueNextPiece();

  Ref<AudioOutput> output;
  unsigned source = 0;
  bool loop = false;
  std::optional<OggReader> stream;
  std::array<unsigned, StreamBuffers> streamBuffers{};
  std::vector<unsigned> idleBuffers;
};

}  // namespace engine
