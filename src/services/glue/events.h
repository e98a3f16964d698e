#pragma once

#include <string>

namespace game::events {

// SEAM
struct OpenDailyChestEvent {
  static void Track(const std::string& /*type*/, int /*amount*/, int /*rewardsLeft*/) {}
};

}  // namespace game::events
