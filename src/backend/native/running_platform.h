#pragma once

#include <memory>

#include "backend/native/native_object.h"

namespace zarvo::common {

enum class PlatformKind { Linux, MacOS, Windows, IPhone, Android, Other };

/// Which system the library runs on. It is Linux, unless a port says otherwise before the library is first used.
class RunningPlatform {
 public:
  static void Set(PlatformKind kind, std::shared_ptr<NativeRuntime> runtime = nullptr);

  static PlatformKind Kind();
  static bool IsAndroid() { return Kind() == PlatformKind::Android; }
  static bool IsDesktop();
  /// Throws `InvalidOperationError` when the port gave none.
  static NativeRuntime& Runtime();
};

}  // namespace zarvo::common
