#pragma once

#include <vector>

#include "bake/cache.h"
#include "bake/jobs.h"
#include "bake/output.h"
#include "bake/sources.h"
#include "engine/data/data.h"

namespace bake {

/// What each step of the bake works with.
struct Context {
  Jobs& jobs;
  Sources sources;
  Cache cache;
  Output output;
  /// The members of data.pack. A step adds its own, from the main thread.
  std::vector<engine::Data::Member> pack;
};

}  // namespace bake
