#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// Where sound goes, for as long as this exists. Without one, or when the machine has no device, audio sources behave
/// just the same in silence. It holds every sound while the application is paused. There is at most one at a time.
class AudioOutput : public Tracked {
 public:
  enum class Kind {
    Speakers,
    /// Mixes only when `Listen` asks.
    Loopback
  };
  static constexpr int LoopbackRate = 44100;

  explicit AudioOutput(Kind kind = Kind::Speakers);
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  ~AudioOutput() override;

  /// Null when nothing can be heard.
  static Ref<AudioOutput> Current();

  /// Holds every sound, or lets them go on.
  void SetPaused(bool paused);

  /// The next `seconds` of a loopback's mix, as interleaved stereo.
  std::vector<float> Listen(double seconds);

 private:
  friend class Voice;
  struct Device;

  bool Open();
  /// The name of the buffer that holds the whole file, which is decoded on first use.
  unsigned BufferOf(const std::filesystem::path& file);

  Kind kind;
  std::unique_ptr<Device> device;
  std::map<std::filesystem::path, unsigned> buffers;
};

}  // namespace engine
