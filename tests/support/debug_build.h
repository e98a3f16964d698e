#pragma once

namespace test {

/// What `platform::IsDebugBuild` answers in a test.
inline bool debugBuild = false;

}  // namespace test
