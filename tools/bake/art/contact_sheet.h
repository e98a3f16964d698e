#pragma once

#include <string>
#include <vector>

#include "bake/files.h"

namespace bake {

/// Draws the sprites of art files, and the skeletons and pictures of character files, with their names, into the PNG
/// file `output`, at `scale` pixels to a screen unit. Returns the faults; what has none is drawn all the same.
std::vector<std::string> DrawContactSheet(const std::vector<Path>& files, const Path& output, double scale);

}  // namespace bake
