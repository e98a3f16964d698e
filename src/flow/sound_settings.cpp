/*
 * Reads the authored sounds into one shared list, which Sound indexes by name and whose sequence
 * counters it advances.
 */
#include "flow/sound_settings.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/content.h"
#include "engine/scene/fields.h"

namespace game {

void SoundSetting::Bind(engine::Fields& fields) {
  // The one field that must be authored; the others have defaults.
  fields.Required("Name", Name);
  fields("Sounds", Sounds);
  fields("Volume", Volume);
  fields("Pitch", Pitch);
  fields("Type", Type);
  fields("Loop", Loop);
  fields("Delay", Delay);
  fields("Sequence", Sequence);
}

void SoundSetting::AddClip(engine::AudioClip clip) { Sounds.push_back(std::move(clip)); }

void SoundSetting::RemoveClipAt(int index) {
  if (index < 0 || index >= std::ssize(Sounds)) throw std::out_of_range(Name + " has no clip " + std::to_string(index));
  Sounds.erase(Sounds.begin() + index);
}

SoundSettings& SoundSettings::Get() {
  // Never destroyed, so pointers into it hold during shutdown too.
  [[clang::no_destroy]] static auto settings = engine::Read<SoundSettings>(engine::Content::Document("settings/sound"));
  return settings;
}

void SoundSettings::Bind(engine::Fields& fields) { fields("_sounds", sounds); }

bool SoundSettings::HasSound(std::string_view name) const {
  // A linear search with exact comparison, so case matters.
  return std::ranges::find(sounds, name, &SoundSetting::Name) != sounds.end();
}

}  // namespace game
