/*
 * Reads a cell from a pair of numbers, x first, and prints it in the form "(3, 4)".
 */
#include "foundation/core/int_position.h"

#include "engine/scene/fields.h"

namespace game::container {

IntPosition IntPosition::FromData(const engine::Data& data) {
  const auto [x, y] = engine::Read<std::array<int, 2>>(data);
  return {x, y};
}

std::string IntPosition::ToString() const { return engine::Format("({0}, {1})", x, y); }

}  // namespace game::container
