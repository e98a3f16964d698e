#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "bake/files.h"

namespace bake {

/// The folder that the game reads. Files that have not changed are left alone. Any thread may add to it.
class Output {
 public:
  explicit Output(Path folder) : folder(std::move(folder)) {}

  /// `name` is a path below the folder, such as "atlases/ui-0.png".
  void Write(const std::string& name, std::string_view bytes);
  /// Puts a file of the cache there, without copying it where the file system allows.
  void Install(const std::string& name, const Path& cached);

  /// Deletes what earlier bakes left in the subfolders that this one has filled.
  void RemoveStale();

 private:
  Path Claim(const std::string& name);

  Path folder;
  std::mutex mutex;
  std::set<Path> claimed;
};

}  // namespace bake
