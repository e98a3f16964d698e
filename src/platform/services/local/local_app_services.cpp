/*
 * Answers the dependency check with the status from the settings and then plays out the pushes
 * that would follow it. Events and user properties go straight to Record and do not depend on the
 * check.
 */
#include "platform/services/local/local_app_services.h"

namespace platform {

AppServices& AppServices::Get() { return LocalAppServices::Instance(); }

void LocalAppServices::Settings::BindJson(engine::JsonFields& fields) {
  fields("status", status);
  fields("pushToken", pushToken);
  fields("pushMessage", pushMessage);
}

void LocalAppServices::CheckAndFixDependencies(engine::Callback<DependencyStatus> answer) {
  Later([=, this] {
    answer(settings.status);
    // The pushes get a Later of their own, after the answer, so that handlers attached in the
    // answer are there to receive them.
    if (settings.status == DependencyStatus::Available) Later([this] { DeliverPushes(); });
  });
}

void LocalAppServices::DeliverPushes() {
  if (!settings.pushToken.empty()) {
    // The event carries a pointer to this local, which is valid only while Raise runs; a handler
    // that needs the token longer must copy it.
    const PushToken token{settings.pushToken};
    OnTokenReceived.Raise(&token);
  }
  if (!settings.pushMessage.empty()) {
    const PushDelivery delivery{PushMessage{PushNotification{"Push", settings.pushMessage}}};
    OnMessageReceived.Raise(&delivery);
  }
}

void LocalAppServices::LogEvent(const std::string& name, const Parameters& parameters) {
  if (parameters.empty()) return Record("event {0}", name);
  engine::Json members;
  for (const auto& [key, value] : parameters) {
    members.Set(key, std::visit([](const auto& held) { return engine::Json(held); }, value));
  }
  Record("event {0} {1}", name, members);
}

void LocalAppServices::SetUserProperty(const std::string& name, const std::string& value) {
  Record("property {0} = {1}", name, value);
}

}  // namespace platform
