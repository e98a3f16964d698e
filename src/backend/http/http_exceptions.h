#pragma once

#include "backend/utility/errors.h"

namespace zarvo::common::http {

class HTTPException : public ChainedError {
 public:
  using ChainedError::ChainedError;
};

/// The request's host is still in back-off.
class HTTPBackOffException : public HTTPException {
 public:
  using HTTPException::HTTPException;
};

/// The server could not be authenticated, or a redirect left a secure site.
class HTTPSecurityException : public HTTPException {
 public:
  using HTTPException::HTTPException;
};

/// A step of a fetch found the request canceled or timed out.
class HTTPRequestCanceledException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zarvo::common::http
