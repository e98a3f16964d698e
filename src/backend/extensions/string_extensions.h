#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/format.h"

namespace zarvo::common::extensions {

/// Trims the text, and makes each run of blanks one.
std::string FilterWhiteSpaces(std::string_view text);
/// Each word begins with a capital, and goes on in lower case.
std::string ToTitleCase(std::string_view text);
bool Contains(std::string_view haystack, std::string_view needle, bool ignoreCase);

inline bool IsAny(std::string_view text, std::initializer_list<std::string_view> candidates) {
  return std::ranges::find(candidates, text) != candidates.end();
}

template <class... Arguments>
std::string Populate(std::string_view format, const Arguments&... arguments) {
  return engine::Format(format, arguments...);
}

}  // namespace zarvo::common::extensions
