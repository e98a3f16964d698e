#pragma once

#include <string>

namespace game {

// SEAM
struct OpenDailyChestEvent {
  static void Track(const std::string& /*type*/, int /*amount*/, int /*rewardsLeft*/) {}
};

}  // namespace game
