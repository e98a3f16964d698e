/*
 * Reads, writes and lists files for the other steps, and throws when reading or writing fails. A
 * write goes to a temporary file beside the target, which takes the target's name once it is
 * complete.
 */
#include "bake/files.h"

#include <algorithm>
#include <fstream>
#include <random>

#include <fmt/core.h>

namespace bake {

namespace fs = std::filesystem;

std::string ReadFile(const Path& path) {
  // file_size throws by itself when the file is missing.
  std::string bytes(fs::file_size(path), '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + path.string());
  return bytes;
}

void WriteFile(const Path& path, std::string_view bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  const Path temporary = TemporaryName(path);
  std::ofstream file(temporary, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the last bytes, so a full disk shows in the check below, before the old file
  // is replaced.
  file.close();
  if (!file) {
    fs::remove(temporary);
    throw std::runtime_error("cannot write " + path.string());
  }
  fs::rename(temporary, path);
}

Path TemporaryName(const Path& path) {
  std::random_device random;
  return fmt::format("{}.{:08x}{:08x}.tmp", path.string(), random(), random());
}

std::vector<Path> FindFiles(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const Path& path = entry.path();
    const bool isHidden = path.filename().string().starts_with('.');
    if (entry.is_regular_file() && !isHidden && (extension.empty() || path.extension() == extension)) {
      files.push_back(path);
    }
  }
  // Directories are walked in no fixed order, so sorting keeps the result the same on each
  // machine.
  std::ranges::sort(files);
  return files;
}

}  // namespace bake
