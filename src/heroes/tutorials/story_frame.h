#pragma once

#include "engine/scene/component.h"

namespace game {

// SEAM
class StoryFrame : public engine::Component {
 public:
  void StartAtFrame(int /*frame*/) { doneAction(); }

  engine::Callback<> doneAction;
};

}  // namespace game
