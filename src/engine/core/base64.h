#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

std::string ToBase64(std::span<const std::uint8_t> bytes);
/// White space is skipped; padding is required.
std::optional<Bytes> ParseBase64(std::string_view text);

}  // namespace engine
