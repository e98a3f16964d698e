/*
 * Connects push messages to the game once the app services are ready. Init queues
 * AsyncFinalizeInit, which subscribes to tokens and messages. A token is stored and passed on; a
 * message leads the player to the store, is passed on, and then ends the subscription to messages.
 */
#include "services/appservices/app_services_manager.h"

#include "flow/game_manager.h"
#include "foundation/core/log.h"
#include "meta/main_menu.h"
#include "platform/services/app_services.h"
#include "services/appservices/app_services_initializer.h"
#include "services/remoteconfig/sample_remote_config.h"

namespace game {
namespace {

// Checks from the outside in, as each pointer can be followed only when the one before it is set.
// The text names the first one missing.
std::string Describe(const platform::PushDelivery* record) {
  if (!record) return "msg is null";
  if (!record->message) return "msg.Message is null";
  if (!record->message->notification) return "msg.Message.Notification is null";
  return record->message->notification->ToString();
}

void LeadToStore() {
  // Without a game manager or a level state, the store becomes the menu to start in. If the main
  // menu is already showing, it is scrolled there as well, since it has passed its start.
  if (!GameManager::Get() || !GameManager::LevelState()) GameManager::StartupMenu = GameManager::StoreTab;
  const engine::Ref<MainMenu> menu = GameManager::MainMenu();
  if (GameManager::Get() && menu && menu->IsActiveAndEnabled()) menu->StartRoutine(menu->ScrollToStore());
}

}  // namespace

void AppServicesManager::Init() {
  if (initialized) return;
  Log::d("[AppServicesManager] Start init");
  quenmark::appservices::AppServicesInitializer::Instance().RunOnInitialized(
      {this, &AppServicesManager::AsyncFinalizeInit});
  initialized = true;
  RemoteConfigManager::GetInstance().Initialize();
}

void AppServicesManager::AsyncFinalizeInit() {
  // Must come before ListenForMessages, which does nothing while this is false. It is taken back
  // if subscribing throws.
  ready = true;
  try {
    platform::AppServices::Get().OnTokenReceived.Listen(this, &AppServicesManager::OnTokenReceived);
    ListenForMessages();
  } catch (const std::exception& error) {
    ready = false;
    Log::LogExceptionAndInners("AppServices.AsyncFinalizeInit()", error);
  }
}

void AppServicesManager::ListenForMessages() {
  if (ready)
    messages = platform::AppServices::Get().OnMessageReceived.Add(this, &AppServicesManager::OnMessageReceived);
}

void AppServicesManager::OnTokenReceived(const platform::PushToken* record) {
  // Stored before the event is raised, so listeners that ask Token get the new one. A null record
  // empties it.
  token = record ? record->token : "";
  try {
    Log::d("[AppServicesManager] Forward AppServicesMessaging event - TokenReceived: ");
    TokenReceived.Raise(record);
  } catch (const std::exception& error) {
    Log::LogExceptionAndInners("AppServices.OnTokenReceived()", error);
  }
}

void AppServicesManager::OnMessageReceived(const platform::PushDelivery* record) {
  try {
    Log::d("[AppServicesManager] Forward AppServicesMessaging event - MessageReceived: \"%@\"", Describe(record));
    // Comes before the listeners, so one that throws cannot keep the player from the store.
    LeadToStore();
    MessageReceived.Raise(record);
    StopListeningForMessages();
  } catch (const std::exception& error) {
    Log::LogExceptionAndInners("AppServices.OnMessageReceived()", error);
  }
}

}  // namespace game
