#pragma once

#include <exception>
#include <stdexcept>
#include <string>

#include "platform/files.h"

namespace zarvo::common {

/// The call is not allowed in the present state.
class InvalidOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class EndOfStreamError : public platform::IoError {
 public:
  EndOfStreamError() : IoError("Unable to read beyond the end of the stream.") {}
};

/// An error that may have another as its cause.
class ChainedError : public std::runtime_error {
 public:
  explicit ChainedError(const std::string& message, std::exception_ptr inner = nullptr)
      : std::runtime_error(message), inner(std::move(inner)) {}

  const std::exception_ptr& Inner() const { return inner; }

 private:
  std::exception_ptr inner;
};

/// "Class: message"; empty for no error.
std::string ErrorSummary(const std::exception_ptr& error);
/// The summaries of the error and of its causes. By default, of the error being handled.
std::string ErrorText(const std::exception_ptr& error = std::current_exception());

}  // namespace zarvo::common
