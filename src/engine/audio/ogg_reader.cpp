/*
 * Decodes a Vorbis file into interleaved 16-bit samples, reading on from the start or from where
 * Seek left it.
 */
#include "engine/audio/ogg_reader.h"

#define STB_VORBIS_HEADER_ONLY
#include <algorithm>
#include <stdexcept>

#include <stb/stb_vorbis.h>

namespace engine {

OggReader::OggReader(const std::filesystem::path& file)
    : decoder(stb_vorbis_open_filename(file.c_str(), nullptr, nullptr), stb_vorbis_close) {
  if (!decoder) throw std::runtime_error("cannot read the sound " + file.string());
  const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
  channels = info.channels;
  rate = static_cast<int>(info.sample_rate);
  frameCount = stb_vorbis_stream_length_in_samples(decoder.get());
}

void OggReader::Seek(double seconds) {
  // Kept within the file: at 44100 Hz, 2 seconds into a 1-second file gives frame 44099. An empty
  // file gives -1 and then 0.
  const auto frame = static_cast<unsigned>(std::max(std::min(seconds * rate, frameCount - 1.0), 0.0));
  if (frame == 0) {
    stb_vorbis_seek_start(decoder.get());
  } else {
    stb_vorbis_seek(decoder.get(), frame);
  }
}

std::vector<std::int16_t> OggReader::Read(std::size_t frames) {
  std::vector<std::int16_t> samples(frames * channels);
  // The decoder takes its limit in samples but returns frames, hence the two conversions. Near the
  // end the result is shorter than asked.
  const int read = stb_vorbis_get_samples_short_interleaved(decoder.get(), channels, samples.data(),
                                                            static_cast<int>(samples.size()));
  samples.resize(static_cast<std::size_t>(read) * channels);
  return samples;
}

}  // namespace engine
