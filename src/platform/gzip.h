#pragma once

#include <cstddef>

#include "platform/files.h"

namespace platform {

/// Throws `IoError` for a gzip stream that is damaged, cut short, or unpacks to more than `limit` bytes.
Bytes Gunzip(ByteView packed, std::size_t limit);

}  // namespace platform
