#pragma once

#include <stdexcept>

#include "backend/http/request.h"
#include "engine/core/json_binding.h"

namespace zarvo::common::backend {

enum class ErrorCategory { Unknown, HTTP, ZarvoAuth, CloudSave, Notifications, OnlineSettings, Statistics };
ENGINE_ENUM(ErrorCategory, Unknown, HTTP, ZarvoAuth, CloudSave, Notifications, OnlineSettings, Statistics)

/// A service's account of why it refused.
struct Error {
  std::string category;
  int code = 0;
  std::string message;

  void BindJson(engine::JsonFields& fields);
  std::string ToString() const;
  ErrorCategory GetErrorCategory() const { return GetErrorCategory(category); }
  static ErrorCategory GetErrorCategory(std::string_view name);
};

/// The envelope in which the services answer; only login and cloud save do without.
template <class T>
struct ServiceResponse {
  std::optional<T> result;
  std::optional<Error> error;

  void BindJson(engine::JsonFields& fields) {
    fields("result", result);
    fields("error", error);
  }
};

class ZarvoBackendException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  explicit ZarvoBackendException(const Error& error) : std::runtime_error(error.ToString()), backendError(error) {}

  std::optional<Error> backendError;
};

/// The error in the body of a failed request, if there is one.
std::optional<Error> GetServiceError(const http::Request& request);

}  // namespace zarvo::common::backend
