#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/files.h"
#include "bake/jobs.h"
#include "engine/data/data.h"

namespace bake {

/// The content folder, with its tables.
class Sources {
 public:
  Sources(const Path& folder, Jobs& jobs);

  /// The files below `subfolder` with that extension (empty for any), sorted.
  std::vector<Path> Find(std::string_view subfolder, std::string_view extension = {}) const;
  /// The file's tree, with its families expanded.
  engine::Data LoadYaml(const Path& file) const;

  /// The path below the content folder: "art/ui/buttons.svg".
  Path Relative(const Path& file) const;
  /// The file as a message names it: "content/art/ui/buttons.svg".
  std::string NameOf(const Path& file) const;

 private:
  Path folder;
  engine::Data tables;
};

}  // namespace bake
