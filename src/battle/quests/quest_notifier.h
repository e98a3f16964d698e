#pragma once

#include "engine/scene/component.h"

namespace game {

// SEAM
class QuestNotifier : public engine::Component {
 public:
  void Subscribe() {}
  void Unsubscribe() {}
};

}  // namespace game
