/*
 * Builds platform notifications for the player and hands them to the notification service.
 * Scheduling takes an id from a counter kept on the player, records that id in the player's list
 * and saves, so that ids can later be passed back for cancelling. Scheduling, posting, cancelling
 * and setting the badge each do nothing while the service is not enabled.
 */
#include "foundation/core/log.h"
#include "model/player_manager.h"
#include "platform/services/notifications.h"

namespace game::model {

namespace {

using platform::Notifications;

// Scheduled ids run from 0 to this value and then start again at 0.
constexpr int LastScheduledId = 65536;
// Lies above the scheduled range, so an immediate post never takes the id of a scheduled
// notification.
constexpr int PostedId = 120000;

platform::Notification MakeNotification(int id, const std::string& title, const std::string& text,
                                        PlayerManager::Profile profile) {
  return {.id = id, .title = title, .text = text, .profile = PlayerManager::ProfileToString(profile), .badgeNumber = 1};
}

}  // namespace

bool PlayerManager::NotificationsInitialized() { return Notifications::Get().IsEnabled(); }

std::string PlayerManager::ProfileToString(Profile profile) {
  switch (profile) {
    case Profile::ChestUnlocked: return "chest_unlocked";
    case Profile::BackToBattle: return "back_to_battle";
    case Profile::SpinwheelReady: return "spinwheel_ready";
    default: return "default";
  }
}

void PlayerManager::ScheduleNotification(const std::string& title, const std::string& desc, int triggerInSeconds,
                                         Profile profile, const std::string& type) {
  if (!NotificationsInitialized()) return;
  const int id = player->NotificationId;
  // The counter holds the next id to give out: 65535 is followed by 65536, and 65536 by 0.
  player->NotificationId = id < LastScheduledId ? id + 1 : 0;
  Log::d("ScheduleNotification => %@ in %@s", desc, triggerInSeconds);

  platform::Notification notification = MakeNotification(id, title, desc, profile);
  if (!type.empty()) notification.userData["type"] = type;
  Notifications::Get().Schedule(triggerInSeconds, notification);
  // Recorded before Save, so that the id and the advanced counter are stored together.
  player->Notifications.push_back(id);
  Save();
}

void PlayerManager::PostNotification(const std::string& title, const std::string& desc, Profile profile) {
  if (NotificationsInitialized()) Notifications::Get().Post(MakeNotification(PostedId, title, desc, profile));
}

void PlayerManager::CancelNotifications(std::span<const int> ids) {
  if (!NotificationsInitialized()) return;
  for (const int id : ids) Notifications::Get().Cancel(id);
}

void PlayerManager::SetBadgeNumber(int number) {
  if (NotificationsInitialized()) Notifications::Get().SetBadgeNumber(number);
}

}  // namespace game::model
