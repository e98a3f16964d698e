/*
 * Holds the kind of system and the way into its native classes in two file-wide variables. `Set`
 * replaces both together, so naming a kind without a runtime also drops an earlier runtime, and
 * `Runtime` then throws.
 */
#include "backend/native/running_platform.h"

#include "backend/utility/errors.h"

namespace zarvo::common {
namespace {

PlatformKind currentKind = PlatformKind::Linux;
std::shared_ptr<NativeRuntime> currentRuntime;

}  // namespace

void RunningPlatform::Set(PlatformKind kind, std::shared_ptr<NativeRuntime> runtime) {
  currentKind = kind;
  currentRuntime = std::move(runtime);
}

PlatformKind RunningPlatform::Kind() { return currentKind; }

bool RunningPlatform::IsDesktop() {
  return currentKind == PlatformKind::Linux || currentKind == PlatformKind::MacOS ||
         currentKind == PlatformKind::Windows;
}

NativeRuntime& RunningPlatform::Runtime() {
  if (!currentRuntime) throw InvalidOperationError("This platform has no native classes");
  return *currentRuntime;
}

}  // namespace zarvo::common
