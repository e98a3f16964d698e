#pragma once

#include "engine/scene/fields.h"

namespace zarvo::common::plugins {

/// Turns the native push plug-in's messages into events.
class NotificationsMessageHelper final : public engine::Component {
 public:
  using TextEvent = engine::Event<const std::string&>;

  TextEvent notificationReceived;
  TextEvent registerForRemoteNotificationsCompleted;
  TextEvent unregisterForRemoteNotificationsCompleted;

  void Bind(engine::Fields& fields) override {
    const auto relay = [&](std::string_view message, TextEvent& event) {
      fields.Message(message, this, [&event](const std::string& text) { event.Raise(text); });
    };
    relay("OnNotificationReceived", notificationReceived);
    relay("OnRegisterForRemoteNotificationsCompleted", registerForRemoteNotificationsCompleted);
    relay("OnUnregisterForRemoteNotificationsCompleted", unregisterForRemoteNotificationsCompleted);
  }
};

}  // namespace zarvo::common::plugins
