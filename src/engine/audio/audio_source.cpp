/*
 * Keeps the time of playing by the clock and lets a Voice follow it. `origin` is a place in the
 * clip and `originTime` the clock's reading there, from which Progress works out the rest. A voice
 * is opened once that time comes, and Update feeds it.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// At pitch 0 a clip would never reach its end.
constexpr float LowestPitch = 0.01f;

}  // namespace

ENGINE_COMPONENT(AudioSource);

void AudioSource::SetClip(std::optional<AudioClip> value) {
  Stop();
  clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
  settings.volume = std::clamp(value, 0.f, 1.f);
  ApplySettings();
}

void AudioSource::SetPitch(float value) {
  Rebase();
  settings.pitch = std::max(value, LowestPitch);
  ApplySettings();
}

void AudioSource::SetLoop(bool value) {
  Rebase();
  settings.loop = value;
  ApplySettings();
}

void AudioSource::PlayDelayed(float seconds) {
  if (!clip || !IsActiveAndEnabled()) return;
  // Only when playing, as Stop would also clear a position set beforehand.
  if (originTime) Stop();
  originTime = Time::Real() + std::max(seconds, 0.f);
  voiceIsDue = true;
  OpenVoiceWhenDue();
}

void AudioSource::Stop() {
  originTime.reset();
  origin = 0;
  voiceIsDue = false;
  voice.reset();
}

// A set `originTime` implies a clip: PlayDelayed needs one and SetClip stops first.
bool AudioSource::IsPlaying() const { return originTime && (settings.loop || Progress() < clip->Length()); }

float AudioSource::Position() const {
  if (!originTime) return static_cast<float>(origin);
  return IsPlaying() ? static_cast<float>(std::fmod(Progress(), clip->Length())) : 0;
}

void AudioSource::SetPosition(float seconds) {
  Rebase();
  origin = clip ? std::clamp(seconds, 0.f, clip->Length()) : 0;
  voiceIsDue = originTime.has_value();
  OpenVoiceWhenDue();
}

void AudioSource::Update() {
  OpenVoiceWhenDue();
  if (voice) voice->Feed();
}

// From origin 1 at pitch 2, three seconds make 7; a looping clip of 5 seconds is then at 2. During
// a delay it stays at `origin`.
double AudioSource::Progress() const { return origin + std::max(Time::Real() - *originTime, 0.0) * settings.pitch; }

void AudioSource::Rebase() {
  if (!originTime) return;
  if (!IsPlaying()) return Stop();
  origin = Position();
  // A start still to come keeps its time.
  originTime = std::max(*originTime, Time::Real());
}

void AudioSource::OpenVoiceWhenDue() {
  if (!voiceIsDue || Time::Real() < *originTime) return;
  // Cleared before the attempt, so a failure isn't repeated at each update.
  voiceIsDue = false;
  voice.reset();
  if (const Ref<AudioOutput> output = AudioOutput::Current()) {
    // A damaged file costs its sound, and not the turn that played it.
    Guarded([&] { voice = std::make_unique<Voice>(*output, clip->File(), clip->Length(), origin, settings); });
  }
}

void AudioSource::ApplySettings() {
  if (voice) voice->Apply(settings);
}

}  // namespace engine
