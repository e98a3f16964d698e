#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace game {

/// The seam for a system's own kind of local notification. This platform has none, so every call succeeds at once;
/// the game's reminders go through the notification service.
class UINotification {
 public:
  explicit UINotification(std::string_view /*key*/) {}

  static void RegisterForNotifications() {}
  static bool CancelNotificationWithKey(std::string_view /*key*/) { return true; }

  void Schedule() const {}
  void Update() const {}
  void Cancel() const {}

  std::string alertBody;
  engine::DateTime fireDate;
};

}  // namespace game
