/*
 * Plays one file through an OpenAL source, either from a single buffer that holds all of it or,
 * above three seconds, from ten small buffers refilled as they are heard. Each streamed buffer is
 * either queued on the source or listed in `idleBuffers`, and `Feed` and `QueueNextPiece` move it
 * between the two.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>

namespace engine {
namespace {

constexpr double LongestKeptSeconds = 3;
constexpr int PiecesPerSecond = 4;
/// The first frame of new music is often a long one, as a level loads in it.
constexpr int PiecesAtStart = 4;
constexpr int PiecesPerFrame = 2;

int Query(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

}  // namespace

Voice::Voice(AudioOutput& output, const std::filesystem::path& file, double length, double start,
             const Settings& settings)
    : output(output) {
  // The file is opened before the source is made: a constructor that throws runs no destructor, so
  // nothing would delete the source.
  if (length > LongestKeptSeconds) stream.emplace(file);
  const ALuint whole = stream ? 0 : output.BufferOf(file);
  alGenSources(1, &source);
  Apply(settings);
  if (stream) {
    alGenBuffers(StreamBuffers, streamBuffers.data());
    idleBuffers.assign(streamBuffers.begin(), streamBuffers.end());
    stream->Seek(start);
    for (int piece = 0; piece < PiecesAtStart; ++piece) QueueNextPiece();
  } else {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(whole));
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(start));
  }
  alSourcePlay(source);
}

Voice::~Voice() {
  if (!output) return;
  // The source goes first, as OpenAL refuses to delete a buffer that is still queued on one.
  alDeleteSources(1, &source);
  if (stream) alDeleteBuffers(StreamBuffers, streamBuffers.data());
}

void Voice::Apply(const Settings& settings) {
  if (!output) return;
  loop = settings.loop;
  alSourcef(source, AL_GAIN, settings.volume);
  alSourcef(source, AL_PITCH, settings.pitch);
  // A stream loops by seeking in `QueueNextPiece`; OpenAL's own looping would repeat just the
  // queued pieces and never report them as processed.
  alSourcei(source, AL_LOOPING, loop && !stream);
}

void Voice::Feed() {
  if (!output || !stream) return;
  // Asked first: a source that stops after the unqueuing would start again with pieces already heard.
  const bool ranDry = Query(source, AL_SOURCE_STATE) == AL_STOPPED;
  for (int heard = Query(source, AL_BUFFERS_PROCESSED); heard > 0; --heard) {
    alSourceUnqueueBuffers(source, 1, &idleBuffers.emplace_back());
  }
  bool queued = false;
  for (int piece = 0; piece < PiecesPerFrame; ++piece) queued |= QueueNextPiece();
  if (ranDry && queued) alSourcePlay(source);
}

bool Voice::QueueNextPiece() {
  if (idleBuffers.empty()) return false;
  // A quarter of a second: 11,025 frames at 44,100 Hz.
  const std::size_t frames = stream->Rate() / PiecesPerSecond;
  std::vector<std::int16_t> samples = stream->Read(frames);
  // The rewind waits for a read that gives nothing, so a short last piece is still queued. A
  // second empty read ends the attempt instead of looping on a file without samples.
  if (samples.empty() && loop) {
    stream->Seek(0);
    samples = stream->Read(frames);
  }
  if (samples.empty()) return false;
  Fill(idleBuffers.back(), samples, *stream);
  alSourceQueueBuffers(source, 1, &idleBuffers.back());
  idleBuffers.pop_back();
  return true;
}

void Voice::Fill(unsigned buffer, std::span<const std::int16_t> samples, const OggReader& format) {
  alBufferData(buffer, format.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), format.Rate());
}

}  // namespace engine
