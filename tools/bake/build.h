#pragma once

#include <string>
#include <vector>

#include "bake/files.h"

namespace bake {

/// Bakes the folder `content` into `output`. Returns the faults, each as "file:line: reason"; with any, the pack is not
/// written.
std::vector<std::string> Build(const Path& content, const Path& output, const Path& cache);

}  // namespace bake
