#pragma once

#include "engine/scene/component.h"

namespace game {

/// The object that holds all of a running level.
class GameRoot : public engine::Component {
 public:
  /// Moves it to the centre of the safe area.
  void SetPosition();
};

}  // namespace game
