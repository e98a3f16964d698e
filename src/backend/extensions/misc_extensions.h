#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace zarvo::common::extensions {

/// Calls the function unless it is empty, in which case the result is a default one.
template <class Result, class... Parameters, class... Arguments>
Result SafeInvoke(const std::function<Result(Parameters...)>& function, Arguments&&... arguments) {
  return function ? function(std::forward<Arguments>(arguments)...) : Result();
}

/// The member of exactly this name.
template <engine::NamedEnum E>
std::optional<E> FindMember(std::string_view name) {
  for (const auto& entry : DescribeEnum(E{}).Entries()) {
    if (entry.name == name) return static_cast<E>(entry.value);
  }
  return std::nullopt;
}

template <engine::NamedEnum E>
E ToEnum(std::string_view name, E defaultValue) {
  return FindMember<E>(name).value_or(defaultValue);
}

/// Reads "#RRGGBB" as an opaque colour; the "#" is optional and what follows is ignored. A failure gives white.
bool TryParseHexToColor(std::string_view text, engine::Color& color);
/// "#RRGGBB".
std::string ToHex(engine::Color color);

}  // namespace zarvo::common::extensions
