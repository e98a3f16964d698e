#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace platform {

/// Where the stand-ins write what they are told, a line each: services.log in the data folder. A full file becomes
/// services.old.log, in place of the one before.
class ServiceLog {
 public:
  static constexpr std::size_t MaxFileBytes = 256 * 1024;

  static void Write(std::string_view service, std::string_view text);
  /// What `service` wrote to the two files, oldest first.
  static std::vector<std::string> Read(std::string_view service);
};

}  // namespace platform
