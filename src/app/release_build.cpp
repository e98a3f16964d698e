/*
 * Reports a release build, which leaves `--viewer` off the command line.
 */
#include "platform/build_info.h"

bool platform::IsDebugBuild() { return false; }
