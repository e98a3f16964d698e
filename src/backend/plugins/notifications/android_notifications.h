#pragma once

#include "backend/native/native_object.h"
#include "backend/plugins/notifications/notifications.h"
#include "backend/utility/busy_flag.h"

namespace zarvo::common::plugins {

class NotificationsMessageHelper;

/// Push and local notifications through the native Android plug-in, which answers with messages to a hidden object.
class AndroidNotifications final : public INotifications {
 public:
  /// Throws `PluginException` when the app does not run in the plug-in's activity.
  static std::unique_ptr<AndroidNotifications> Create(bool receiveNotifications);

  std::string RegistrationId() const override { return Plugin().Call("getRegistrationId").Text(); }
  std::string OldRegistrationId() const override { return Plugin().Call("getOldRegistrationId").Text(); }
  RoutineHandle RegisterForRemoteNotifications(RegisterForRemoteNotificationsCompletedHandler onComplete) override;
  RoutineHandle UnregisterForRemoteNotifications(UnregisterForRemoteNotificationsCompletedHandler onComplete) override;

  std::string ErrorMessage() const override { return Plugin().Call("getErrorMessage").Text(); }
  bool IsErrorUserRecoverable() const override { return Plugin().Call("isErrorUserRecoverable").Bool(); }
  void HandleUserRecoverableError() override { Plugin().Call("handleUserRecoverableError"); }

  void ScheduleLocalNotification(DateTime date, const std::string& title, const std::string& message,
                                 int notificationID, const std::string& soundName) override;
  void ClearAllLocalNotifications() override { LocalManager().Call("RemoveAllActiveNotifications"); }
  void EnableLocalNotificationLogs() override { LocalManager().Call("ShowLog", {true}); }

  void Dispose() override;

 private:
  void Init(bool receiveNotifications);
  NativeObject& Plugin() const;
  NativeObject& LocalManager();
  /// Calls the plug-in and waits for its message; the answer is none when the call is refused.
  Routine Ask(const char* method, engine::Event<const std::string&> NotificationsMessageHelper::* reply,
              Callback<const OptionalText&> onAnswer);
  void OnNotificationReceived(const std::string& payload);

  engine::Ref<NotificationsMessageHelper> messageHelper;
  std::shared_ptr<NativeObject> plugin;
  std::shared_ptr<NativeObject> localManager;
  utility::BusyFlag awaitingAnswer;
};

}  // namespace zarvo::common::plugins
