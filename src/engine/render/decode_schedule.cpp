/*
 * Sorts textures by size, largest first, and keeps running sums from which `MayStart` weighs the
 * waiting bytes against those still to come.
 */
#include "engine/render/decode_schedule.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace engine {

DecodeSchedule::DecodeSchedule(std::span<const std::size_t> bytes) : order(bytes.size()), before(bytes.size() + 1) {
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::ranges::stable_sort(order, std::greater{}, [bytes](std::size_t texture) { return bytes[texture]; });
  for (std::size_t position = 0; position < order.size(); ++position) {
    before[position + 1] = before[position] + bytes[order[position]];
  }
}

bool DecodeSchedule::MayStart(std::size_t done, std::size_t next) const {
  if (next >= Count() || next < done || next - done >= DecodedAtOnce) return false;
  // With sizes 6, 5, 4 and 3, position 1 may start beside 0, as 6 + 5 is no more than 5 + 4 + 3.
  return next == done || Bytes(done, next + 1) <= Bytes(done + 1, Count());
}

}  // namespace engine
