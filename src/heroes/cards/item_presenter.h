#pragma once

#include "engine/scene/component.h"
#include "model/fwd.h"

namespace game {

// SEAM
class ItemPresenter : public engine::Component {
 public:
  void PresentItem(model::Shared<model::Item> /*item*/) {}
};

}  // namespace game
