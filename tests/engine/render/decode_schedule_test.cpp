#include "engine/render/decode_schedule.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

/// What a load in this schedule holds, walked as the renderer walks it: each texture is made when it uploads, beside
/// its own decoded texels and those decoding after it.
struct Walk {
  std::size_t peak = 0;
  std::size_t mostAtOnce = 0;
  std::vector<std::size_t> uploaded;
};

Walk WalkThrough(const std::vector<std::size_t>& bytes, bool aheadAllowed = true) {
  const DecodeSchedule schedule(bytes);
  Walk walk;
  std::size_t made = 0;
  std::size_t waiting = 0;
  for (std::size_t next = 0, done = 0; done < schedule.Count(); ++done) {
    for (; (aheadAllowed || next == done) && schedule.MayStart(done, next); ++next) {
      waiting += bytes[schedule.At(next)];
      walk.mostAtOnce = std::max(walk.mostAtOnce, next + 1 - done);
    }
    const std::size_t texture = schedule.At(done);
    made += bytes[texture];
    walk.peak = std::max(walk.peak, made + waiting);
    waiting -= bytes[texture];
    walk.uploaded.push_back(bytes[texture]);
  }
  return walk;
}

TEST(DecodeScheduleTest, LoadingHoldsNoMoreThanDecodingOneByOne) {
  const std::vector<std::vector<std::size_t>> loads = {
      {},
      {5},
      // A battle after the map, in megabytes: four full atlases and a tail of small ones.
      {12, 22, 2, 21, 8, 22, 1, 21, 1},
      {16, 16, 16, 16, 16, 16},
      {1, 40, 1},
  };
  for (const auto& bytes : loads) {
    SCOPED_TRACE(::testing::PrintToString(bytes));
    const Walk walk = WalkThrough(bytes);
    EXPECT_EQ(walk.peak, WalkThrough(bytes, false).peak);
    EXPECT_TRUE(std::ranges::is_sorted(walk.uploaded, std::greater{}));
    EXPECT_EQ(walk.uploaded.size(), bytes.size());
  }
}

/// The speed of loading: the large atlases that lead still decode side by side.
TEST(DecodeScheduleTest, DecodesAheadWhileTheTexturesToComeCoverIt) {
  for (const std::vector<std::size_t>& bytes :
       {std::vector<std::size_t>{12, 22, 2, 21, 8, 22, 1, 21, 1}, std::vector<std::size_t>{16, 16, 16, 16, 16, 16}}) {
    SCOPED_TRACE(::testing::PrintToString(bytes));
    const Walk walk = WalkThrough(bytes);
    EXPECT_EQ(walk.mostAtOnce, DecodeSchedule::DecodedAtOnce);
  }
}

}  // namespace
}  // namespace engine
