#pragma once

#include "engine/scene/component.h"

namespace game {

/// Ends the start-up once the game scene stands: goes on with an unfinished tutorial, and reports and counts the start.
class LateInit : public engine::Component {
 private:
  void Start() override;
};

}  // namespace game
