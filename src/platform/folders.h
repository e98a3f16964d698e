#pragma once

#include "platform/files.h"

namespace platform {

// Each of these exists once it has been asked for.

/// For what must be kept: saves, preferences, logs. By default `varnoth` in the XDG data folder.
Path DataFolder();
/// For what may be deleted at any time. By default `varnoth` in the XDG cache folder.
Path CacheFolder();

/// Moves the data folder, and the cache folder to `cache` inside it.
void SetDataFolder(const Path& folder);
/// Goes back to the default folders, as a new run does.
void UseDefaultFolders();

}  // namespace platform
