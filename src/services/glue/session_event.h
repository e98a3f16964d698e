#pragma once

namespace game {

// SEAM
class SessionEvent {
 public:
  int KeyChestOpens = 0;
};

}  // namespace game
