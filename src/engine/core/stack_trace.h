#pragma once

#include <exception>
#include <string>
#include <typeinfo>

namespace engine {

/// The calling thread's stack, a function to a line.
std::string CurrentStack();
/// The stack that `error` was thrown from, or the current one when that is no longer known.
std::string ThrowStack(const std::exception& error);

/// A type's name without its namespaces.
std::string ClassName(const std::type_info& type);

}  // namespace engine
