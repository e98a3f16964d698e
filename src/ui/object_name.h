#pragma once

#include <string>
#include <string_view>

namespace game {

/// A name for an object that code labels with a text key: "rate_us" and "Button" give "RateUsButton".
std::string ObjectNameFor(std::string_view key, std::string_view kind);

}  // namespace game
