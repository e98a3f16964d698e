#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "model/fwd.h"

namespace game {

// SEAM
/// The quests of a level, a line each.
class QuestsPresenter : public engine::Component {
 public:
  void PresentQuests(const std::vector<model::Shared<model::Quest>>& /*quests*/, bool /*showProgress*/) {}
};

}  // namespace game
