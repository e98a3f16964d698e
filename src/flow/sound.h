#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "flow/sound_names.h"

namespace engine {
class AudioSource;
}

namespace game {

struct SoundSetting;

/// Plays sounds by name: effects on a pool of sources, and music on two that cross-fade. A name that `SoundSettings`
/// does not have is silent, and so is an effect that finds the pool busy.
class Sound : public engine::Component, public SoundNames {
 public:
  /// For `PlaySequence`: the clip after the one played last, or the last clip again.
  static constexpr int NextInSequence = -1;

  void Bind(engine::Fields& fields) override;

  // Playing
  /// Gives the clip chosen for music, and none for an effect. Only music fades.
  std::optional<engine::AudioClip> Play(std::string_view clip, bool fade = true);
  /// Plays an effect's clip at `idx`, or its last clip when it has fewer.
  void PlaySequence(std::string_view clip, int idx = NextInSequence);
  void ResetSequence(std::string_view clip);

  // Volumes, which start at 1 or 0 as the player's switches say
  float FXVolume();
  /// Effects that are playing keep their volume.
  void SetFXVolume(float value) { fxVolume = value; }
  float BGVolume();
  void SetBGVolume(float value);

  /// Volume a second.
  float FadeSpeed = 2.35f;
  /// Music that has faded to this volume stops.
  float FadeThreshold = 0.05f;

 private:
  static constexpr int EffectSources = 24;

  enum class FadingState { None, FadingIn, FadingOut };

  void Awake() override;
  void Update() override;

  engine::AudioSource& InitSource(std::string name);
  SoundSetting* Find(std::string_view name) const;

  // Effects
  /// Plays the clip at `idx`, or a random one, if a source is idle.
  void PlayFX(const SoundSetting& setting, std::optional<int> idx);

  // Music
  std::optional<engine::AudioClip> CrossFadeTo(const SoundSetting& setting);
  std::optional<engine::AudioClip> SetPlaying(engine::AudioSource& source, const SoundSetting& setting);
  void StartMusic(engine::AudioSource& source, const SoundSetting& setting, float volume);
  FadingState FadeIn(engine::AudioSource& source, const SoundSetting& setting);
  FadingState FadeOut(const engine::AudioSource& source, const SoundSetting& setting);
  FadingState FadingLogic(FadingState state, engine::AudioSource& source, float target) const;

  std::map<std::string, SoundSetting*, std::less<>> sounds;
  engine::Ref<engine::AudioSource> bg1;
  engine::Ref<engine::AudioSource> bg2;
  std::array<engine::Ref<engine::AudioSource>, EffectSources> fx;

  const SoundSetting* currentBG = nullptr;
  /// Seconds that both fades still wait.
  float nextDelay = 0;
  float nextVolume = 1;
  FadingState st1 = FadingState::None;
  FadingState st2 = FadingState::None;
  /// Where each looping music was when it last began to fade out, in seconds.
  std::map<std::string, float> timeState;

  std::optional<float> fxVolume;
  std::optional<float> bgVolume;
};

}  // namespace game
