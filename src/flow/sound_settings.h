#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/enum.h"

namespace engine {
class Fields;
}

namespace game {

enum class SoundType { FX, Music };
ENGINE_ENUM(SoundType, FX, Music)

/// What one sound name means.
struct SoundSetting {
  void Bind(engine::Fields& fields);

  void AddClip(engine::AudioClip clip);
  /// Throws `std::out_of_range` when there is no such clip.
  void RemoveClipAt(int index);

  std::string Name;
  /// One of them sounds at each play.
  std::vector<engine::AudioClip> Sounds;
  float Volume = 1;
  float Pitch = 1;
  SoundType Type = SoundType::FX;
  /// Looping music also resumes where it was faded out.
  bool Loop = false;
  /// Seconds before an effect starts, or before music and its predecessor begin to fade.
  float Delay = 0;
  /// Tells the reader that the clips are steps rather than alternatives; the caller decides how they are played.
  bool Sequence = false;

  /// The clip that the next step of the sequence plays. Not authored.
  int CurrentSequence = 0;
};

/// The sounds of content/settings/sound.yaml.
class SoundSettings {
 public:
  /// Loaded on first use, and shared from then on.
  static SoundSettings& Get();

  void Bind(engine::Fields& fields);

  std::vector<SoundSetting>& Sounds() { return sounds; }
  bool HasSound(std::string_view name) const;

 private:
  std::vector<SoundSetting> sounds;
};

}  // namespace game
