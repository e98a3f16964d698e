/*
 * Schedules the reminders that bring a player back, and remembers which kind was tapped to open
 * the game. `InitLocalNotifications` connects the platform service with the player's stored
 * choice, and scheduling goes through the player manager. All of it needs a loaded player.
 */
#include "flow/game_manager.h"
#include "foundation/core/log.h"
#include "foundation/text/string_extensions.h"
#include "model/player_manager.h"
#include "platform/services/notifications.h"

namespace game {

using StringExtensions::LocalizedString;
using Profile = model::PlayerManager::Profile;

namespace {

constexpr int LeastMissingEnergyToRemind = 4;
constexpr int ComeBackSeconds = 72 * 3600;

// The texts are translated now, when the reminder is scheduled, so a later change of language does
// not reach it.
void Remind(const std::string& type, std::string_view textKey, Profile profile, std::int64_t seconds) {
  GameManager::PlayerManager()->ScheduleNotification(LocalizedString("Varnoth"), LocalizedString(textKey),
                                                     static_cast<int>(seconds), profile, type);
}

}  // namespace

void GameManager::InitLocalNotifications() {
  platform::Notifications& notifications = platform::Notifications::Get();
  // Listening comes before `Initialize`, so a tap reported during that call would still find its
  // handler.
  notifications.OnClicked.Listen(this, &GameManager::OnNotificationClicked);
  notifications.SetEnabled(Player()->NotificationsEnabled);
  notifications.Initialize(/*gameHandlesReceived=*/true, Player()->NotificationId, /*incrementalIds=*/true);
}

void GameManager::OnNotificationClicked(const platform::Notification& notification) {
  Log::d("GameManager.OnNotificationClicked(): id: %@, profile: %@, text: %@, title: %@", notification.id,
         notification.profile, notification.text, notification.title);
  const std::string* type = notification.userData.Find("type");
  // A notification without a type counts as an ordinary opening.
  openedByNotification = type ? *type : OpenedDirectly;
}

void GameManager::RegisterForLocalNotifications(bool enabled) {
  Log::d(" !REGISTER FOR LOCAL PUSH! ");
  Player()->NotificationsEnabled = enabled;
  Player()->Analytics->EnabledPush = true;
  PlayerManager()->Save();
  platform::Notifications::Get().SetEnabled(enabled);
}

void GameManager::ClearNotifications() {
  model::PlayerManager::SetBadgeNumber(0);
  PlayerManager()->CancelAllNotifications();
}

void GameManager::CreateNotifications() {
  const auto player = Player();
  if (!player->NotificationsEnabled) return;

  if (const auto& missing = player->MissingEnergyStamp; std::ssize(missing) >= LeastMissingEnergyToRemind) {
    // The first missing unit needs its remaining time, each further one a full period: with 5
    // missing and 120 seconds left, 120 + 4 * `SecondsPerEnergy`. The size test above guarantees
    // that there is a first one.
    const auto untilFull = missing.front()->RemainingTime() + (std::ssize(missing) - 1) * Config::SecondsPerEnergy;
    Remind("EnergyRefilled", "not_energy_refilled", Profile::BackToBattle, untilFull);
  }
  Remind("72Hours", "not_after72h", Profile::BackToBattle, ComeBackSeconds);
  // Only the daily gift depends on this; the reminders above are already scheduled.
  if (!Tutorial()->DailyLoginIntroduced()) return;
  // A gift that can be opened already gets no reminder.
  if (const auto untilGift = player->DailyLogin->SecondsTillOpening(); untilGift > 0) {
    Remind("DailyGift", "not_daily_gift", Profile::ChestUnlocked, untilGift);
  }
}

}  // namespace game
