#include "foundation/core/range.h"

#include "engine/core/strings.h"
#include "engine/scene/fields.h"

namespace game::container {
namespace {

bool IsDigits(std::string_view text) { return !text.empty() && text.find_first_not_of("0123456789") == text.npos; }

}  // namespace

std::optional<IntRange> IntRange::FromString(std::string_view text) {
  for (const std::string& line : engine::Split(text, '\n')) {
    const auto ends = engine::Split(line, '-');
    if (ends.size() == 2 && engine::Trim(line) == line && IsDigits(engine::Trim(ends[0])) &&
        IsDigits(engine::Trim(ends[1]))) {
      return IntRange(std::stoi(ends[0]), std::stoi(ends[1]));
    }
  }
  return std::nullopt;
}

IntRange IntRange::FromData(const engine::Data& data) {
  if (data.IsScalar()) return {data.Int(), data.Int()};
  const auto [from, to] = engine::Read<std::array<int, 2>>(data);
  return {from, to};
}

IntRange IntRange::ScaledCopy(float scale) const {
  return {static_cast<int>(static_cast<float>(from) * scale), static_cast<int>(static_cast<float>(to) * scale)};
}

}  // namespace game::container
