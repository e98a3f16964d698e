/*
 * Connects the game to its backend: it sets up, downloads and drops the online settings, and signs
 * the device up for push messages. InitOnlineSettings has to come first, because it fills
 * onlineSettings, which the other steps test before they work. While that pointer is null, Cfg
 * falls back to the built-in settings and SubscribeToPush answers false. SubscribeToPush prepares
 * the server side, then hands its callback to a routine that registers the device and reports the
 * result.
 */
#include "backend/http/web_client.h"
#include "backend/plugins/device/device_utility.h"
#include "backend/plugins/notifications/notifications.h"
#include "backend/push/notification_subscription.h"
#include "backend/push/notification_subscription_server.h"
#include "backend/services/online_settings.h"
#include "backend/services/zarvo_web_client.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "foundation/config/general_settings.h"
#include "foundation/core/log.h"
#include "model/player.h"

namespace game {

using namespace zarvo::common;
using backend::NotificationSubscription;

namespace {

constexpr float RequestTimeoutSeconds = 10;
constexpr int PushResendSeconds = 86400;

/// Null until the backend's client is set up.
std::unique_ptr<backend::OnlineSettings<settings::GeneralSettings>> onlineSettings;

void SettingsDownloaded(bool success) {
  if (success) {
    Log::d("OnlineSettings => Download SUCCESS");
  } else {
    Log::w("OnlineSettings => Download FAILED");
  }
  // Raised on failure too, so listeners learn that the attempt is over either way.
  GameManager::OnOnlineSettingsUpdated.Raise(success);
}

void Refuse(const engine::Callback<bool>& callback, std::string_view error) {
  Log::e(error);
  callback(false);
}

}  // namespace

const settings::GeneralSettings& GameManager::Settings() {
  static const settings::GeneralSettings builtIn;
  return builtIn;
}

// The source changes when the online settings are set up or dropped, so ask again rather than keep
// the reference past EndOnlineSettings.
const settings::Config& GameManager::Cfg() { return onlineSettings ? onlineSettings->Data().cfg : Settings().cfg; }

bool GameManager::SettingsValid() { return onlineSettings && onlineSettings->DataValid(); }

void GameManager::InitOnlineSettings() {
  // A repeated call must not replace the object that holds the downloaded data and its listener.
  if (onlineSettings) return;
  Log::d("InitOnlineSettings()");
  plugins::DeviceUtility::Init();
  http::WebClient::SetTimeout(RequestTimeoutSeconds);
  http::WebClient::ClearCache(http::ClearCacheFlags::Expired | http::ClearCacheFlags::Old,
                              Config::ZarvoClearCacheAfter);
  backend::ZarvoWebClient::InitAutomatically(Config::ZarvoIdentifier);
  onlineSettings =
      std::make_unique<backend::OnlineSettings<settings::GeneralSettings>>(Uri(Config::ZarvoSettingsURL()));
  onlineSettings->downloaded.Listen(instance, &SettingsDownloaded);
}

void GameManager::EndOnlineSettings() { onlineSettings.reset(); }

void GameManager::UpdateOnlineSettings() {
  try {
    // Thrown inside the try so that a call before the set-up is logged like a failed download and
    // does not reach the caller.
    if (!onlineSettings) throw std::logic_error("the online settings are not set up");
    onlineSettings->Download();
  } catch (const std::exception& error) {
    Log::e("Exception: %@", error.what());
    Log::LogException("GameManager.UpdateOnlineSettings:", error);
  }
  Log::d("OnlineSettings => Downloading!");
}

void GameManager::SubscribeToPush(engine::Callback<bool> callback) {
  if (!onlineSettings || Player()->IsUnderage()) return callback(false);
  try {
    NotificationSubscription::Init(
        std::make_shared<backend::NotificationSubscriptionServer>(Uri(Config::ZarvoNotificationsURL())));
    NotificationSubscription::minimumResendInterval = PushResendSeconds;
  } catch (const std::exception& error) {
    Log::LogException("SubscribeToPush", error);
    return callback(false);
  }
  // The routine takes the callback by value, so it lives on in the coroutine across the waits
  // after this call has returned.
  instance->StartRoutine(instance->SubscribeToPushRoutine(std::move(callback)));
}

engine::Routine GameManager::SubscribeToPushRoutine(engine::Callback<bool> callback) {
  // Only the run that sets the plugin up gets past here; an instance that already exists ends it
  // with false.
  if (plugins::Notifications::Instance()) co_return Refuse(callback, "Error: Subscribing to notification service");
  if (!engine::Guarded([] { plugins::Notifications::Init(true); })) {
    co_return Refuse(callback, "Error: Initializing notification service");
  }
  const auto plugin = plugins::Notifications::Instance();
  plugin->notificationReceived.Listen(plugin, [plugin] { plugin->ClearNotifications(); });

  if (plugin->RegistrationId().empty()) co_await plugin->RegisterForRemoteNotifications({});
  // The same test as before the wait, now asking whether registering produced an identifier.
  if (plugin->RegistrationId().empty()) co_return Refuse(callback, "Error: Registering to notification service");

  // Combined with the present kinds, so that adding announcements does not cancel another
  // subscription.
  const auto kinds = NotificationSubscription::Subscription() | backend::NotificationTypes::Announcements;
  co_await NotificationSubscription::SetSubscriptionAndCommit(kinds, plugin->RegistrationId());
  // A commit that did not get through leaves the device unsubscribed, which is no success to report.
  if (NotificationSubscription::NeedsCommit()) co_return Refuse(callback, "Error: Subscribing to notification service");

  Log::d("Successfully registered to notification service");
  Player()->Analytics->EnabledPush = true;
  callback(true);
}

}  // namespace game
