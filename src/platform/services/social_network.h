#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"

namespace platform {

/// The social network: app activation reports, and a login that it keeps by itself.
class SocialNetwork {
 public:
  static SocialNetwork& Get();
  virtual ~SocialNetwork() = default;

  // Starting
  virtual bool IsInitialized() const = 0;
  /// Calls back whether or not it worked.
  virtual void Initialize(engine::Callback<> done) = 0;
  virtual void ActivateApp() = 0;

  // Privacy
  virtual void SetAutoLogAppEvents(bool enabled) = 0;
  virtual void SetAdvertiserIdCollection(bool enabled) = 0;
  virtual void SetLimitEventUsage(bool limited) = 0;

  // Login
  /// Calls back whether or not the user went through with it.
  virtual void LogIn(const std::vector<std::string>& readPermissions, engine::Callback<> done) = 0;
  virtual void LogOut() = 0;
  virtual bool IsLoggedIn() const = 0;
  /// Empty while nobody is logged in.
  virtual std::string UserId() const = 0;
};

}  // namespace platform
