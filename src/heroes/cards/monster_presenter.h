#pragma once

#include "engine/scene/component.h"
#include "model/fwd.h"

namespace game {

// SEAM
class MonsterPresenter : public engine::Component {
 public:
  void PresentMonster(model::Shared<model::Monster> /*monster*/) {}
};

}  // namespace game
