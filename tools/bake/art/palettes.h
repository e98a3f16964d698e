#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "bake/jobs.h"
#include "bake/sources.h"
#include "engine/data/data.h"

namespace bake {

/// 0xrrggbb.
using Color = std::uint32_t;
using ColorSwap = std::map<Color, Color>;

/// Reads a `#rrggbb` text.
Color ReadColor(const engine::Data& text);

/// Replaces the colours in SVG text, all at once, so that two can change places.
void SwapColors(const ColorSwap& swap, std::string& markup);

/// The named colour lists of every palettes.yaml.
class Palettes {
 public:
  static constexpr std::string_view FileName = "palettes.yaml";

  Palettes(const Sources& sources, Jobs& jobs);

  /// Reads a text such as "green>blue #102030>#405060", whose pairs swap at once; after "then" a further stage
  /// recolours the result. A null node swaps nothing.
  ColorSwap ReadSwap(const engine::Data& text) const;

 private:
  std::vector<Color> ColorsOf(const engine::Data& nameOrColor) const;

  engine::Data palettes;
};

}  // namespace bake
