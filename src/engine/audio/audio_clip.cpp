/*
 * Looks up sounds by name in the "sounds" section, taking the length at once and the file's path
 * only on request.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/content.h"

namespace engine {

std::optional<AudioClip> AudioClip::Find(std::string_view name) {
  const Data entry = Content::Section("sounds").Find(name);
  if (!entry) return std::nullopt;
  AudioClip clip;
  clip.name = name;
  clip.length = entry.Required("length").Float();
  return clip;
}

AudioClip AudioClip::FromData(const Data& data) {
  std::optional<AudioClip> clip = Find(data.Text());
  if (!clip) data.Fail("unknown sound clip '" + data.Text() + "'");
  return *std::move(clip);
}

// Asks the content again, as the clip keeps just its name and length.
std::filesystem::path AudioClip::File() const {
  return Content::Folder() / Content::Section("sounds").Find(name).Required("file").Text();
}

}  // namespace engine
