#pragma once

#include "engine/scene/component.h"

namespace game {

/// Points the game manager at a scene's services. It stands before every object that uses them as it wakes.
class EarlyInit : public engine::Component {
 private:
  void Awake() override;
};

}  // namespace game
