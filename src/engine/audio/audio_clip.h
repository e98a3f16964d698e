#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/data.h"

namespace engine {

/// A baked sound, by name. Its length comes from the pack, so nothing is decoded until it is heard.
class AudioClip {
 public:
  static std::optional<AudioClip> Find(std::string_view name);
  /// Content gives the name; an unknown one is a `ContentError`.
  static AudioClip FromData(const Data& data);

  const std::string& Name() const { return name; }
  /// In seconds, at pitch 1.
  float Length() const { return length; }
  std::filesystem::path File() const;

  bool operator==(const AudioClip&) const = default;

 private:
  std::string name;
  float length = 0;
};

}  // namespace engine
