/*
 * Declares a social network that needs no server: its behaviour comes from settings read once at
 * construction, its calls are recorded through `StandIn`, and its login state is derived from the
 * stored user id.
 */
#pragma once

#include "platform/services/local/stand_in.h"
#include "platform/services/social_network.h"

namespace platform {

/// Logs in without asking, and remembers the login in the preferences.
class LocalSocialNetwork : public SocialNetwork, public StandIn<LocalSocialNetwork> {
 public:
  static constexpr std::string_view Name = "social";

  struct Settings {
    bool startFails = false;
    bool loginCancelled = false;
    std::string userId = "local-player";

    void BindJson(engine::JsonFields& fields);
  };
  Settings settings = ReadSettings<Settings>();

  bool IsInitialized() const override { return initialized; }
  void Initialize(engine::Callback<> done) override;
  void ActivateApp() override { Record("activate"); }

  void SetAutoLogAppEvents(bool enabled) override { Record("automatic events {0}", enabled); }
  void SetAdvertiserIdCollection(bool enabled) override { Record("advertiser id {0}", enabled); }
  void SetLimitEventUsage(bool limited) override { Record("limited usage {0}", limited); }

  void LogIn(const std::vector<std::string>& readPermissions, engine::Callback<> done) override;
  void LogOut() override;
  // No separate flag is kept, so a login whose `userId` setting is empty still counts as logged
  // out.
  bool IsLoggedIn() const override { return !UserId().empty(); }
  std::string UserId() const override;

 private:
  // Stays false until the action posted by `Initialize` runs, and after it too when `startFails`
  // is set.
  bool initialized = false;
};

}  // namespace platform
