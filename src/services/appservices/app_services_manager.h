#pragma once

#include <string>

#include "engine/core/event.h"
#include "services/core/singleton.h"

namespace platform {
struct PushDelivery;
struct PushToken;
}  // namespace platform

namespace game {

/// The game's side of push messages: it keeps the token, and lets a message that opened the game lead to the store.
class AppServicesManager : public quenmark::core::ASingleton<AppServicesManager> {
 public:
  /// Only the first call does anything.
  void Init();
  bool IsReady() const { return ready; }
  /// Empty until the first one arrives.
  const std::string& Token() const { return token; }

  // Messages are heard from when the manager is ready, and only the first of them is
  /// Does nothing until the manager is ready.
  void ListenForMessages();
  void StopListeningForMessages() { messages.Reset(); }

  // A record may be null
  engine::Event<const platform::PushToken*> TokenReceived;
  engine::Event<const platform::PushDelivery*> MessageReceived;

 private:
  void AsyncFinalizeInit();
  void OnTokenReceived(const platform::PushToken* record);
  void OnMessageReceived(const platform::PushDelivery* record);

  bool initialized = false;
  bool ready = false;
  std::string token;
  engine::Subscription messages;
};

}  // namespace game
