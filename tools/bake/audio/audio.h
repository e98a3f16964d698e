#pragma once

#include "bake/context.h"

namespace bake {

/// Turns the recipes of content/audio into `audio/<clip>.ogg` and the pack's `sounds`: clip name to `file` and
/// `length`.
void BakeAudio(Context& context);

}  // namespace bake
