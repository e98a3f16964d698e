#pragma once

#include "bake/context.h"

namespace bake {

/// Turns art/ and characters/ into atlas pages, and adds `sprites`, `skeletons` and `clips` to the pack.
void BakeArt(Context& context);

}  // namespace bake
