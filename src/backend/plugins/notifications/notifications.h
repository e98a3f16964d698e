#pragma once

#include <memory>

#include "backend/utility/types.h"
#include "engine/core/event.h"
#include "engine/core/json.h"

namespace zarvo::common::plugins {

/// A push message that arrived while the app ran.
class INotification {
 public:
  virtual ~INotification() = default;

  virtual OptionalText Alert() const = 0;
  virtual int Badge() const = 0;
  virtual OptionalText Sound() const = 0;
  /// Null for a key that the payload lacks.
  virtual engine::Json operator[](std::string_view key) const = 0;
};

/// Gets the registration id, or none when the registration could not start.
using RegisterForRemoteNotificationsCompletedHandler = Callback<const OptionalText&>;
/// Gets whether it succeeded.
using UnregisterForRemoteNotificationsCompletedHandler = Callback<bool>;

/// The device's push service and its local notifications.
class INotifications : public engine::Tracked {
 public:
  using List = std::vector<std::shared_ptr<const INotification>>;

  // What has arrived, oldest first
  engine::Event<> notificationReceived;
  int Count() const { return static_cast<int>(received.size()); }
  const INotification& operator[](int index) const { return *received.at(index); }
  List::const_iterator begin() const { return received.begin(); }
  List::const_iterator end() const { return received.end(); }
  void ClearNotifications() { received.clear(); }

  // Registration; the handles may be null
  virtual std::string RegistrationId() const = 0;
  virtual std::string OldRegistrationId() const = 0;
  virtual RoutineHandle RegisterForRemoteNotifications(RegisterForRemoteNotificationsCompletedHandler onComplete) = 0;
  virtual RoutineHandle UnregisterForRemoteNotifications(
      UnregisterForRemoteNotificationsCompletedHandler onComplete) = 0;

  // Why a registration failed
  virtual std::string ErrorMessage() const = 0;
  virtual bool IsErrorUserRecoverable() const = 0;
  virtual void HandleUserRecoverableError() = 0;

  // Local notifications; `date` is in local time
  virtual void ScheduleLocalNotification(DateTime date, const std::string& title, const std::string& message,
                                         int notificationID, const std::string& soundName) = 0;
  virtual void ClearAllLocalNotifications() = 0;
  virtual void EnableLocalNotificationLogs() = 0;

  /// Lets go of the device's side.
  virtual void Dispose() {}

 protected:
  List received;
};

class Notifications {
 public:
  /// Null until `Init`.
  static engine::Ref<INotifications> Instance();
  /// Makes the platform's implementation. Throws `InvalidOperationError` when there is one already.
  static INotifications& Init(bool receiveNotifications);
};

}  // namespace zarvo::common::plugins
