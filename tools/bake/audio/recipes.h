#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/audio/studio.h"
#include "engine/data/data.h"

namespace bake {

struct Clip {
  std::string name;
  Waveform waveform;
};

/// What every effect can draw on: names to General MIDI programs, and names to lists of layers.
struct SoundKit {
  engine::Data instruments;
  engine::Data parts;
};

/// The levelled clip `name`, or `name-1`, `name-2`... for a recipe with `steps`. docs/content.md describes recipes.
std::vector<Clip> RenderEffect(const Studio& studio, const SoundKit& kit, const std::string& name,
                               const engine::Data& recipe);

/// The levelled piece; `tune` is the text of the recipe's score.
Waveform RenderMusic(const Studio& studio, std::string_view tune, const engine::Data& recipe);

}  // namespace bake
