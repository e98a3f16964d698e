#pragma once

#include <string>
#include <string_view>

#include "engine/data/data.h"

/// Authored YAML as `engine::Data`. Faults are thrown as `engine::ContentError`.
namespace yaml {

/// Every node knows `fileName` and its line. A key given twice is an error; `""` is an empty text, `~` is null.
engine::Data Parse(std::string_view text, std::string fileName);

/// Repeats each map entry and list element that has `each`, as docs/content.md describes. `tables` maps names to lists
/// of rows.
engine::Data ExpandFamilies(const engine::Data& document, const engine::Data& tables);

}  // namespace yaml
