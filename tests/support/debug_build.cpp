/*
 * Answers whether this is a debug build from a flag tests can set.
 */
#include "support/debug_build.h"

namespace platform {

bool IsDebugBuild() { return test::debugBuild; }

}  // namespace platform
