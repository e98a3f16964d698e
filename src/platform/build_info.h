#pragma once

#include <string>

namespace platform {

/// "1.2.3".
std::string VersionName();
/// Grows with every version: 10203 for 1.2.3.
int VersionCode();

/// Whether the developer's tools are switched on. Each program defines this itself, so the game is compiled only once.
bool IsDebugBuild();

}  // namespace platform
