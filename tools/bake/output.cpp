/*
 * Puts files into the output folder and records each name in `claimed`. RemoveStale judges by that
 * set, so it has to run after the last Write and Install.
 */
#include "bake/output.h"

namespace bake {

namespace fs = std::filesystem;

void Output::Write(const std::string& name, std::string_view bytes) {
  const Path target = Claim(name);
  if (!fs::exists(target) || ReadFile(target) != bytes) WriteFile(target, bytes);
}

void Output::Install(const std::string& name, const Path& cached) {
  const Path target = Claim(name);
  // True when the target is already a link to the cached file.
  if (fs::exists(target) && fs::equivalent(cached, target)) return;
  fs::create_directories(target.parent_path());
  // A hard link cannot replace an existing file, but a rename can.
  const Path temporary = TemporaryName(target);
  std::error_code cannotLink;
  fs::create_hard_link(cached, temporary, cannotLink);
  if (cannotLink) return Write(name, ReadFile(cached));
  fs::rename(temporary, target);
}

void Output::RemoveStale() {
  std::set<Path> subfolders;
  // The first part of "atlases/ui-0.png" is "atlases". A file directly in the folder gives its own
  // name, in which FindFiles finds nothing.
  for (const Path& name : claimed) subfolders.insert(*name.begin());
  for (const Path& subfolder : subfolders) {
    for (const Path& file : FindFiles(folder / subfolder)) {
      if (!claimed.contains(file.lexically_relative(folder))) fs::remove(file);
    }
  }
}

Path Output::Claim(const std::string& name) {
  const std::scoped_lock lock(mutex);
  claimed.insert(name);
  return folder / name;
}

}  // namespace bake
