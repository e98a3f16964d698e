/*
 * Fills the notifications interface with fixed answers: empty ids, one error text and no way to
 * recover. Its single flag decides whether local notification calls are logged; it starts off, and
 * once on it stays on.
 */
#pragma once

#include "backend/plugins/notifications/notifications.h"

namespace zarvo::common::plugins {

/// For platforms without push: every registration fails at once, and nothing ever arrives.
class DummyNotifications final : public INotifications {
 public:
  std::string RegistrationId() const override { return {}; }
  std::string OldRegistrationId() const override { return {}; }
  RoutineHandle RegisterForRemoteNotifications(RegisterForRemoteNotificationsCompletedHandler onComplete) override;
  RoutineHandle UnregisterForRemoteNotifications(UnregisterForRemoteNotificationsCompletedHandler onComplete) override;

  // The same text at any time, even before a registration was tried.
  std::string ErrorMessage() const override { return "Remote notifications not supported on this platform"; }
  // A caller that checks this first has no reason to call `HandleUserRecoverableError`, which does
  // nothing here.
  bool IsErrorUserRecoverable() const override { return false; }
  void HandleUserRecoverableError() override {}

  void ScheduleLocalNotification(DateTime date, const std::string& title, const std::string& message,
                                 int notificationID, const std::string& soundName) override;
  void ClearAllLocalNotifications() override;
  void EnableLocalNotificationLogs() override { enabledLocalNotificationLogs = true; }

 private:
  bool enabledLocalNotificationLogs = false;
};

}  // namespace zarvo::common::plugins
