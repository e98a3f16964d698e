/*
 * Plays effects and music by looking a name up in the shared sound settings. Effects go to the
 * first idle source of a pool, while music alternates between bg1 and bg2 so that one can fade in
 * as the other fades out. Starting a fade only records states, a target and a delay; Update then
 * moves the volumes frame by frame. Awake must have run before anything is played, since it fills
 * the name table and creates the sources.
 */
#include "flow/sound.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "flow/sound_settings.h"
#include "foundation/core/log.h"
#include "foundation/text/game_prefs.h"

namespace game {
namespace {

using engine::AudioClip;
using engine::AudioSource;

int ClipCount(const SoundSetting& setting) { return static_cast<int>(setting.Sounds.size()); }

void Load(AudioSource& source, const SoundSetting& setting, std::optional<int> idx, float volume) {
  // Callers rule out an empty clip list first, as at() would throw.
  source.SetClip(setting.Sounds.at(idx ? *idx : engine::Random().Range(0, ClipCount(setting))));
  source.SetVolume(volume);
  source.SetPitch(setting.Pitch);
  source.SetLoop(setting.Loop);
}

}  // namespace

ENGINE_COMPONENT(Sound);

void Sound::Bind(engine::Fields& fields) {
  fields("FadeSpeed", FadeSpeed);
  fields("FadeThreshold", FadeThreshold);
}

void Sound::Awake() {
  // The table points into the settings' own vector, so adding or removing entries there after this
  // would leave the pointers stale. Of two entries with one name, the later wins.
  for (SoundSetting& setting : SoundSettings::Get().Sounds()) sounds[setting.Name] = &setting;
  bg1 = InitSource("bg1");
  bg2 = InitSource("bg2");
  for (int i = 0; i < EffectSources; ++i) fx[i] = InitSource("fx" + std::to_string(i + 1));
}

AudioSource& Sound::InitSource(std::string name) {
  return engine::Object::Create(std::move(name), this).Add<AudioSource>();
}

// Gives a mutable setting even from a const method, which lets PlaySequence move CurrentSequence
// on.
SoundSetting* Sound::Find(std::string_view name) const {
  const auto found = sounds.find(name);
  return found == sounds.end() ? nullptr : found->second;
}

std::optional<AudioClip> Sound::Play(std::string_view clip, bool fade) {
  const SoundSetting* setting = Find(clip);
  if (!setting) return std::nullopt;
  if (setting->Type == SoundType::FX) {
    PlayFX(*setting, std::nullopt);
    return std::nullopt;
  }
  if (fade) return CrossFadeTo(*setting);
  bg1->Stop();
  bg2->Stop();
  return SetPlaying(*bg1, *setting);
}

void Sound::PlaySequence(std::string_view clip, int idx) {
  SoundSetting* setting = Find(clip);
  if (!setting) return;
  if (setting->Type == SoundType::Music) return Log::w("PlaySequence not supported for Backgrounds");

  const int last = ClipCount(*setting) - 1;
  if (idx == NextInSequence) {
    idx = setting->CurrentSequence;
    // Stops at the last clip: with three clips, successive calls play 0, 1, 2, 2. The step is
    // taken even if no source is idle.
    if (idx < last) ++setting->CurrentSequence;
  } else {
    idx = std::min(idx, last);
  }
  // An explicit index into an empty list has become -1 by now and plays nothing.
  if (idx >= 0) PlayFX(*setting, idx);
}

void Sound::ResetSequence(std::string_view clip) {
  if (SoundSetting* setting = Find(clip)) setting->CurrentSequence = 0;
}

void Sound::PlayFX(const SoundSetting& setting, std::optional<int> idx) {
  const auto idle = std::ranges::find_if(fx, [](const auto& source) { return !source->IsPlaying(); });
  if (idle == fx.end() || setting.Sounds.empty()) return;
  // An empty optional compares less than any number, so a random pick skips this clamp.
  if (idx >= ClipCount(setting)) {
    Log::w("Index out of Range");
    idx = ClipCount(setting) - 1;
  }
  Load(**idle, setting, idx, setting.Volume * FXVolume());
  (*idle)->PlayDelayed(setting.Delay);
}

std::optional<AudioClip> Sound::CrossFadeTo(const SoundSetting& setting) {
  // Read before FadeIn, which makes the new music the current one.
  const SoundSetting* old = currentBG;
  const bool ontoSecond = bg1->IsPlaying();
  if (ontoSecond) {
    st1 = FadeOut(*bg1, *old);
    st2 = FadeIn(*bg2, setting);
  } else {
    st1 = FadeIn(*bg1, setting);
    if (bg2->IsPlaying()) st2 = FadeOut(*bg2, *old);
  }
  return setting.Sounds.empty() ? std::nullopt : (ontoSecond ? bg2 : bg1)->Clip();
}

std::optional<AudioClip> Sound::SetPlaying(AudioSource& source, const SoundSetting& setting) {
  if (setting.Sounds.empty()) return std::nullopt;
  // Unlike a fade, a cut goes by the switch alone.
  StartMusic(source, setting, GamePrefs::MusicEnabled() ? 1 : 0);
  return source.Clip();
}

void Sound::StartMusic(AudioSource& source, const SoundSetting& setting, float volume) {
  Load(source, setting, std::nullopt, volume);
  // A name without a stored position yields 0, so the music starts at its beginning.
  if (setting.Loop) source.SetPosition(timeState[setting.Name]);
  source.Play();
  currentBG = &setting;
}

Sound::FadingState Sound::FadeIn(AudioSource& source, const SoundSetting& setting) {
  if (setting.Sounds.empty()) return FadingState::None;
  // Starts at once but silent, so the music already runs while the delay passes.
  StartMusic(source, setting, 0);
  nextVolume = setting.Volume * BGVolume();
  nextDelay = setting.Delay;
  return FadingState::FadingIn;
}

Sound::FadingState Sound::FadeOut(const AudioSource& source, const SoundSetting& setting) {
  // Stored as the fade begins, so what is heard during the fade is heard again on return.
  if (setting.Loop) timeState[setting.Name] = source.Position();
  return FadingState::FadingOut;
}

void Sound::Update() {
  if (nextDelay > 0) {
    nextDelay -= engine::Time::Delta();
    return;
  }
  st1 = FadingLogic(st1, *bg1, nextVolume);
  st2 = FadingLogic(st2, *bg2, nextVolume);
}

Sound::FadingState Sound::FadingLogic(FadingState state, AudioSource& source, float target) const {
  // With the default speed and frames of 0.02 s the step is 0.047: rising from 0 to 1 takes 22
  // steps, and one more frame settles on the target.
  const float step = FadeSpeed * engine::Time::Delta();
  if (state == FadingState::FadingIn) {
    const bool rising = source.Volume() < target;
    source.SetVolume(rising ? source.Volume() + step : target);
    if (rising) return state;
  } else if (state == FadingState::FadingOut) {
    const bool falling = source.Volume() > FadeThreshold;
    source.SetVolume(falling ? source.Volume() - step : 0);
    if (falling) return state;
    source.Stop();
  }
  return FadingState::None;
}

float Sound::FXVolume() {
  // The switch is read once; later changes have to come through SetFXVolume.
  if (!fxVolume) fxVolume = GamePrefs::SoundEnabled() ? 1 : 0;
  return *fxVolume;
}

float Sound::BGVolume() {
  if (!bgVolume) bgVolume = GamePrefs::MusicEnabled() ? 1 : 0;
  return *bgVolume;
}

void Sound::SetBGVolume(float value) {
  bgVolume = value;
  // Applied at once, without a fade: a track of volume 0.5 at a value of 0.8 plays at 0.4.
  if (currentBG) (bg1->IsPlaying() ? bg1 : bg2)->SetVolume(currentBG->Volume * value);
}

}  // namespace game
