#pragma once

#include "engine/scene/component.h"

namespace game {

// SEAM
class QuestAreaMenu : public engine::Component {
 public:
  void UpdateView() {}
  void UpdateMining() {}
};

}  // namespace game
