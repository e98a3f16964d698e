#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time, with no place in space. Whether and where it plays follows the engine's unscaled clock,
/// never the device, so a run is the same with or without sound. Disabling it stops it.
class AudioSource : public Component {
 public:
  // What plays, and how
  const std::optional<AudioClip>& Clip() const { return clip; }
  /// Stops what was playing.
  void SetClip(std::optional<AudioClip> value);
  float Volume() const { return settings.volume; }
  /// Clamped to 0..1.
  void SetVolume(float value);
  float Pitch() const { return settings.pitch; }
  /// A factor on the speed, above 0.
  void SetPitch(float value);
  bool Loop() const { return settings.loop; }
  void SetLoop(bool value);

  // Playing
  /// Starts at the position set while stopped, else at the beginning. Does nothing without a clip or while disabled.
  void Play() { PlayDelayed(0); }
  void PlayDelayed(float seconds);
  /// Also rewinds.
  void Stop();
  /// True during a delay too.
  bool IsPlaying() const;
  /// Seconds into the clip; 0 once it has ended.
  float Position() const;
  void SetPosition(float seconds);

 private:
  void Update() override;
  void OnDisable() override { Stop(); }

  /// Seconds of the clip played, counting every loop.
  double Progress() const;
  /// Counts on from here, before a setting changes the way that time passes.
  void Rebase();
  void OpenVoiceWhenDue();
  void ApplySettings();

  std::optional<AudioClip> clip;
  Voice::Settings settings;
  /// The clock's reading when the clip was, or will be, at `origin`. None while stopped.
  std::optional<double> originTime;
  double origin = 0;
  bool voiceIsDue = false;
  /// Outlives the clip's end by the clock, as the device runs a little behind.
  std::unique_ptr<Voice> voice;
};

}  // namespace engine
