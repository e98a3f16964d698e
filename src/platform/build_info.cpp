/*
 * Hands out the version's text and number, both fixed at compile time by macros.
 */
#include "platform/build_info.h"

namespace platform {

std::string VersionName() { return VARNOTH_VERSION; }

int VersionCode() { return VARNOTH_VERSION_CODE; }

}  // namespace platform
