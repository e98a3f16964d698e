#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

std::string ReadFile(const Path& path);

/// Creates the folders on the way. Other processes see the old file or the new one, never a part.
void WriteFile(const Path& path, std::string_view bytes);

/// A name beside `path` that no other thread or process is given.
Path TemporaryName(const Path& path);

/// The files below `folder` with that extension (".svg"; empty for any), sorted. A missing folder has none.
std::vector<Path> FindFiles(const Path& folder, std::string_view extension = {});

}  // namespace bake
