/*
 * Acts out a social network on the device: starting, logging in and logging out are written to the
 * service log, answers are posted through `Later`, and the login is nothing but a user id in the
 * preferences, which therefore outlasts this object.
 */
#include "platform/services/local/local_social_network.h"

#include "engine/core/strings.h"
#include "platform/preferences.h"

namespace platform {
namespace {

constexpr std::string_view UserKey = "LocalSocialNetwork.UserId";

}  // namespace

SocialNetwork& SocialNetwork::Get() { return LocalSocialNetwork::Instance(); }

void LocalSocialNetwork::Settings::BindJson(engine::JsonFields& fields) {
  fields("startFails", startFails);
  fields("loginCancelled", loginCancelled);
  fields("userId", userId);
}

void LocalSocialNetwork::Initialize(engine::Callback<> done) {
  Record("initialize");
  Later([=, this] {
    // The setting is read when the posted action runs, and the flag changes before `done` so that
    // the callback sees the outcome.
    initialized = !settings.startFails;
    done();
  });
}

void LocalSocialNetwork::LogIn(const std::vector<std::string>& readPermissions, engine::Callback<> done) {
  Record("log in with {0}", engine::Join(readPermissions, ", "));
  Later([=, this] {
    // A cancelled login writes nothing, so an id stored earlier stays in force.
    if (!settings.loginCancelled) Preferences::SetString(UserKey, settings.userId);
    done();
  });
}

void LocalSocialNetwork::LogOut() {
  Record("log out");
  Preferences::DeleteKey(UserKey);
}

std::string LocalSocialNetwork::UserId() const { return Preferences::GetString(UserKey); }

}  // namespace platform
