#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/format.h"
#include "engine/scene/frame_loop.h"
#include "platform/local_settings.h"
#include "platform/services/local/service_log.h"

namespace platform {

/// The base of a service's local stand-in. `Self::Name` names its section of the local settings and its lines in the
/// service log.
template <class Self>
class StandIn : public engine::Tracked {
 public:
  static Self& Instance() {
    static Self instance;
    return instance;
  }

  /// What it has been told, oldest first.
  static std::vector<std::string> Records() { return ServiceLog::Read(Self::Name); }

 protected:
  template <class Settings>
  static Settings ReadSettings() {
    return LocalSettings::Read<Settings>(Self::Name);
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
