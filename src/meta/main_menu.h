#pragma once

#include "engine/scene/object.h"

namespace game {

// SEAM
class MainMenu : public engine::Component {
 public:
  engine::Routine ScrollToStore() { co_return; }
  engine::Ref<engine::Object> ContentAtIndex(int /*index*/) const { return nullptr; }
};

}  // namespace game
