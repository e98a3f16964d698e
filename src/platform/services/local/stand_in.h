#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/format.h"
#include "engine/scene/frame_loop.h"
#include "platform/local_settings.h"
#include "platform/services/local/service_log.h"

namespace platform {

namespace detail {
/// How to forget each stand-in made so far.
inline std::vector<std::function<void()>>& StandInsMade() {
  static std::vector<std::function<void()>> made;
  return made;
}
inline std::mutex standInsLock;
}  // namespace detail

/// Forgets every stand-in, so that each is made again from the local settings on its next use, as in a new run. What
/// holds on to one must have gone first.
inline void ForgetStandIns() {
  std::vector<std::function<void()>> made;
  {
    const std::scoped_lock lock(detail::standInsLock);
    made.swap(detail::StandInsMade());
  }
  for (const auto& forget : made) forget();
}

/// The base of a service's local stand-in. `Self::Name` names its section of the local settings and its lines in the
/// service log.
template <class Self>
class StandIn : public engine::Tracked {
 public:
  static Self& Instance() {
    const std::scoped_lock lock(detail::standInsLock);
    if (!Made()) {
      Made() = std::make_unique<Self>();
      detail::StandInsMade().emplace_back([] { Made().reset(); });
    }
    return *Made();
  }

  /// What it has been told, oldest first.
  static std::vector<std::string> Records() { return ServiceLog::Read(Self::Name); }

 protected:
  template <class Settings>
  static Settings ReadSettings() {
    return LocalSettings::Read<Settings>(Self::Name);
  }

  static std::unique_ptr<Self>& Made() {
    static std::unique_ptr<Self> made;
    return made;
  }

  template <class... Args>
  static void Record(std::string_view format, const Args&... arguments) {
    ServiceLog::Write(Self::Name, engine::Format(format, arguments...));
  }

  /// No real service answers within the call, so no stand-in does.
  template <class Action>
  void Later(Action action) {
    engine::FrameLoop::Post({this, std::move(action)});
  }
};

}  // namespace platform
