/*
 * Gives names to the numeric codes of an `Error` and converts in both directions.
 */
#pragma once

#include "backend/services/service_response.h"

namespace zarvo::common::backend {

/// The codes in the user service's errors.
enum class ZarvoAuthError {
  Unknown = 0,
  NoPlatformsLoggedIn = 1,
  UserNotFound = 1000,
  // Counts on from 1000: this is 1001 and the last is 1009, so a value inserted between them would
  // shift those after it.
  FacebookAuthError,
  ZarvoIdAndAppMismatch,
  InvalidApp,
  FacebookUnreachable,
  FacebookIdMismatch,
  UndefinedServerError,
  InvalidZarvoId,
  InvalidRequest,
  FacebookIdAlreadyTaken,
};

constexpr int GetErrorCode(ZarvoAuthError error) { return static_cast<int>(error); }

// 1005 becomes `FacebookIdMismatch`, while 2 or 1010 becomes `Unknown`.
inline ZarvoAuthError ToZarvoAuthError(const Error& error) {
  using enum ZarvoAuthError;
  const auto value = static_cast<ZarvoAuthError>(error.code);
  return value == NoPlatformsLoggedIn || (value >= UserNotFound && value <= FacebookIdAlreadyTaken) ? value : Unknown;
}

}  // namespace zarvo::common::backend
