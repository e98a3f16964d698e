#pragma once

#include <cstddef>
#include <string>

#include "platform/files.h"

namespace platform {

/// Unpredictable bytes, fit for keys.
Bytes RandomBytes(std::size_t count);
/// A random GUID in lower case, as "3f2504e0-4f89-41d3-9a0c-0305e82c3301".
std::string NewGuid();

// Digests; `AsBytes` passes a text
Bytes Md5(ByteView bytes);
Bytes Sha1(ByteView bytes);
Bytes Sha256(ByteView bytes);

/// Two lower-case digits to a byte.
std::string ToHex(ByteView bytes);

}  // namespace platform
