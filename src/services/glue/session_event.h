#pragma once

namespace game::events {

// SEAM
class SessionEvent {
 public:
  int KeyChestOpens = 0;
};

}  // namespace game::events
