#pragma once

#include "engine/scene/component.h"
#include "model/fwd.h"

namespace game {

// SEAM
class HeroPresenter : public engine::Component {
 public:
  void PresentHero(model::Shared<model::Hero> /*hero*/, bool /*unlocked*/, bool /*isRefreshPopup*/) {}
};

}  // namespace game
