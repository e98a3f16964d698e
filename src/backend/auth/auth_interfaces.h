#pragma once

#include "backend/services/service_response.h"

namespace zarvo::common::backend {

enum class ZarvoAuthState { None, Authenticating, Authorized, Error, AccessDenied, Expired };
ENGINE_ENUM(ZarvoAuthState, None, Authenticating, Authorized, Error, AccessDenied, Expired)

/// Gets whether the client is now logged in, and the error if there was one.
using AuthenticateCompleteHandler = Callback<bool, const std::optional<Error>&>;

/// A login with the user service.
class IZarvoAuth {
 public:
  virtual ~IZarvoAuth() = default;

  virtual std::string AccessToken() const = 0;
  virtual ZarvoAuthState State() const = 0;
  /// Logs in, unless the present login still holds.
  virtual RoutineHandle AuthenticateAsync(AuthenticateCompleteHandler handler = {}) = 0;
  /// For when a service has refused the token.
  virtual void SetAccessDenied() = 0;
};

/// An outside account by which the user can be recognised.
class IZarvoAuthPlatform {
 public:
  virtual ~IZarvoAuthPlatform() = default;

  virtual std::string Name() const = 0;
  /// Under which the login carries its value.
  virtual std::string Key() const = 0;
  /// Null while the user is not signed in there.
  virtual engine::Json Value() const = 0;
  /// Changes whenever the value does.
  virtual std::string Signature() const = 0;
  /// Refreshes the value and the signature.
  virtual RoutineHandle UpdateAsync() = 0;
};

}  // namespace zarvo::common::backend
