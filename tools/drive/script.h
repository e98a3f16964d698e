#pragma once

#include <istream>

namespace drive {

/// Carries out a script, a step to a line; docs/testing.md lists the steps. A step that fails throws, with its line.
void RunScript(std::istream& script);

}  // namespace drive
