/*
 * Records notification calls and keeps the scheduled ones in a map by id, where they stay until
 * cancelled.
 */
#include "platform/services/local/local_notifications.h"

namespace platform {

Notifications& Notifications::Get() { return LocalNotifications::Instance(); }

void LocalNotifications::Initialize(bool /*gameHandlesReceived*/, int firstId, bool /*incrementalIds*/) {
  Record("initialize from id {0}", firstId);
}

void LocalNotifications::Post(const Notification& notification) {
  Record("post {0} ({1}) {2}: {3}", notification.id, notification.profile, notification.title, notification.text);
}

void LocalNotifications::Schedule(int seconds, const Notification& notification) {
  // Scheduling an id again replaces the entry, so at most one notification waits under each id.
  scheduled[notification.id] = {seconds, notification};
  Record("schedule {0} ({1}) in {2} s {3}: {4}", notification.id, notification.profile, seconds, notification.title,
         notification.text);
}

void LocalNotifications::Cancel(int id) {
  // An id that is not waiting is ignored without a record.
  if (scheduled.erase(id) > 0) Record("cancel {0}", id);
}

void LocalNotifications::Click(const Notification& notification) {
  // The copy in the capture keeps the notification alive until the event is raised.
  Later([this, notification] { OnClicked.Raise(notification); });
}

}  // namespace platform
