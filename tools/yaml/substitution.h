#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/data/data.h"

namespace yaml {

/// The values that `$name` stands for inside a family.
using Variables = std::map<std::string, engine::Data, std::less<>>;

/// Replaces `$name`, `$(...)` and `$$` in `text`. Faults are reported at `place`.
std::string SubstituteText(std::string_view text, const Variables& variables, const engine::Data& place);

/// As `SubstituteText`, but a text that is only `$name` takes the value whole, whatever its kind.
engine::Data SubstituteScalar(const engine::Data& scalar, const Variables& variables);

}  // namespace yaml
