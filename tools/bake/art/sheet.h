#pragma once

#include <vector>

#include "bake/art/palettes.h"
#include "bake/art/sprite.h"
#include "bake/jobs.h"
#include "bake/sources.h"

namespace bake {

/// The sprites of an art file. A faulty one is reported to `jobs` and left out.
std::vector<Sprite> LoadSheet(const Path& file, const Sources& sources, const Palettes& palettes, Jobs& jobs);

}  // namespace bake
