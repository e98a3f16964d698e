#pragma once

#include <string_view>

#include "engine/core/json_binding.h"

namespace platform {

/// The optional file local-settings.json in the data folder: one JSON object with a section for each service whose
/// defaults it changes (docs/platform.md). It is read once. A broken file or section is reported once and ignored.
class LocalSettings {
 public:
  /// Null when there is no such section.
  static engine::Json Section(std::string_view name);

  /// `defaults`, with whatever the section gives read over them. `T` is a record as in json_binding.h.
  template <class T>
  static T Read(std::string_view name, const T& defaults = {}) {
    T settings = defaults;
    try {
      if (const engine::Json section = Section(name); !section.IsNull()) engine::ReadJson(section, settings);
      return settings;
    } catch (const engine::JsonError& error) {
      Reject(name, error.what());
      return defaults;
    }
  }

  /// Reports the section as broken; from then on it reads as missing.
  static void Reject(std::string_view name, std::string_view reason);
  /// Forgets what was read, as a new run does.
  static void Reload();
};

}  // namespace platform
