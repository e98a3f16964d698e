/*
 * Opens an OpenAL device, real or loopback, and keeps the fully decoded sounds that voices can
 * share. Only an output whose Open succeeded becomes `current`; otherwise its device is dropped
 * and it stays silent. Speakers follow the application's pause, while a loopback is mixed by
 * Listen.
 */
#include "engine/audio/audio_output.h"

#include <array>
#include <cmath>
#include <stdexcept>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/ogg_reader.h"
#include "engine/audio/voice.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

[[clang::no_destroy]] Ref<AudioOutput> current;

}  // namespace

// The order matters: members are destroyed in reverse, and OpenAL wants the context gone before
// its device is closed.
struct AudioOutput::Device {
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> handle{nullptr, alcCloseDevice};
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

AudioOutput::AudioOutput(Kind kind) : kind(kind), device(std::make_unique<Device>()) {
  if (current) throw std::logic_error("there is an audio output already");
  if (Open()) {
    current = this;
    if (kind == Kind::Speakers) Application::PauseChanged().Listen(this, &AudioOutput::SetPaused);
  } else {
    device.reset();
    LogInfo("No audio device: playing without sound.");
  }
}

// Buffers are deleted while the context is still current. It is then released, as a current
// context must not be destroyed.
AudioOutput::~AudioOutput() {
  if (!device) return;
  for (const auto& [file, buffer] : buffers) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
}

bool AudioOutput::Open() {
  const bool loopback = kind == Kind::Loopback;
  device->handle.reset(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
  if (!device->handle) return false;

  // Nothing has a place in space, so headphones need no filtering.
  constexpr std::array<ALCint, 3> SpeakerFormat{ALC_HRTF_SOFT, ALC_FALSE, 0};
  // Must agree with Listen, which makes room for two floats a frame at LoopbackRate.
  constexpr std::array<ALCint, 7> LoopbackFormat{
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, LoopbackRate, 0};
  device->context.reset(
      alcCreateContext(device->handle.get(), loopback ? LoopbackFormat.data() : SpeakerFormat.data()));
  return device->context && alcMakeContextCurrent(device->context.get());
}

Ref<AudioOutput> AudioOutput::Current() { return current; }

// Needs an open device, so the constructor subscribes this only after Open has succeeded.
void AudioOutput::SetPaused(bool paused) { (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device->handle.get()); }

std::vector<float> AudioOutput::Listen(double seconds) {
  if (!device || kind != Kind::Loopback) throw std::logic_error("only an open loopback can be listened to");
  // Half a second is 22050 frames, and so 44100 floats.
  const auto frames = static_cast<ALCsizei>(std::lround(seconds * LoopbackRate));
  std::vector<float> mix(static_cast<std::size_t>(frames) * 2);
  alcRenderSamplesSOFT(device->handle.get(), mix.data(), frames);
  return mix;
}

unsigned AudioOutput::BufferOf(const std::filesystem::path& file) {
  if (const auto found = buffers.find(file); found != buffers.end()) return found->second;
  // Opened before the buffer is made, so an unreadable file throws without leaving one behind.
  OggReader reader(file);
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  Voice::Fill(buffer, reader.ReadAll(), reader);
  return buffers[file] = buffer;
}

}  // namespace engine
