/*
 * Declares a notification service with two faces: the game posts, schedules and cancels, while the
 * other side inspects what waits and clicks on it. Both meet in the scheduled map and the badge
 * number.
 */
#pragma once

#include <map>

#include "platform/services/local/stand_in.h"
#include "platform/services/notifications.h"

namespace platform {

/// Keeps the waiting notifications in memory and shows none.
class LocalNotifications : public Notifications, public StandIn<LocalNotifications> {
 public:
  static constexpr std::string_view Name = "notifications";

  struct Settings {
    /// Whether the user lets the game notify at all.
    bool permitted = true;

    void BindJson(engine::JsonFields& fields) { fields("permitted", permitted); }
  };
  Settings settings = ReadSettings<Settings>();

  void Initialize(bool gameHandlesReceived, int firstId, bool incrementalIds) override;
  // Both the game's own switch and the user's permission must be on. Neither is consulted by Post
  // or Schedule.
  bool IsEnabled() const override { return enabled && settings.permitted; }
  void SetEnabled(bool value) override { enabled = value; }
  void Post(const Notification& notification) override;
  void Schedule(int seconds, const Notification& notification) override;
  void Cancel(int id) override;
  void SetBadgeNumber(int number) override { badgeNumber = number; }

  // The user's side
  struct Waiting {
    // The delay as it was given to Schedule; it does not count down, and no timer removes the
    // entry.
    int seconds;
    Notification notification;
  };
  /// By id.
  const std::map<int, Waiting>& Scheduled() const { return scheduled; }
  int BadgeNumber() const { return badgeNumber; }
  // Takes any notification, whether or not it was posted or scheduled before, and leaves the map
  // as it is.
  void Click(const Notification& notification);

 private:
  bool enabled = true;
  int badgeNumber = 0;
  std::map<int, Waiting> scheduled;
};

}  // namespace platform
