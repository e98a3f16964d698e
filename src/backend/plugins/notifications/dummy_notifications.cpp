/*
 * Refuses registration requests on the spot and schedules nothing. The local notification calls
 * only write a log entry, and only after `EnableLocalNotificationLogs`.
 */
#include "backend/plugins/notifications/dummy_notifications.h"

namespace zarvo::common::plugins {

RoutineHandle DummyNotifications::RegisterForRemoteNotifications(
    RegisterForRemoteNotificationsCompletedHandler onComplete) {
  // The callback runs before this method returns, so the caller must be ready for it by then; the
  // empty handle has no routine behind it.
  onComplete(std::nullopt);
  return {};
}

RoutineHandle DummyNotifications::UnregisterForRemoteNotifications(
    UnregisterForRemoteNotificationsCompletedHandler onComplete) {
  onComplete(false);
  return {};
}

void DummyNotifications::ScheduleLocalNotification(DateTime date, const std::string&, const std::string& message, int,
                                                   const std::string&) {
  if (!enabledLocalNotificationLogs) return;
  engine::LogInfo("Local notification was scheduled for " + date.ToString() + " with message: " + message);
}

void DummyNotifications::ClearAllLocalNotifications() {
  if (enabledLocalNotificationLogs) engine::LogInfo("Cancelled all local notifications");
}

}  // namespace zarvo::common::plugins
