#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct stb_vorbis;

namespace engine {

/// Decodes an Ogg Vorbis file piece by piece. A frame is one sample for each channel.
class OggReader {
 public:
  /// Throws `std::runtime_error` when the file is missing or is not Ogg Vorbis.
  explicit OggReader(const std::filesystem::path& file);

  int Channels() const { return channels; }
  int Rate() const { return rate; }

  void Seek(double seconds);
  /// Interleaved samples; fewer than asked for at the end of the file.
  std::vector<std::int16_t> Read(std::size_t frames);
  std::vector<std::int16_t> ReadAll() { return Read(frameCount); }

 private:
  std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder;
  int channels = 0;
  int rate = 0;
  unsigned frameCount = 0;
};

}  // namespace engine
