#pragma once

#include "engine/scene/object.h"

namespace game {

class MapMenu;

// SEAM
class MainMenu : public engine::Component {
 public:
  void PresentDebugMenuPopup();
  void UpdateEnergy() {}
  void ScrollToIndex(int /*index*/, bool /*animated*/) {}
  void HeroTabRefresh() {}
  engine::Routine ScrollToStore() { co_return; }
  engine::Ref<engine::Object> ContentAtIndex(int /*index*/) const { return nullptr; }
  void GetHeroMenuObjectFromTabController(engine::Ref<engine::Object> /*page*/) {}

  engine::Ref<MapMenu> mapMenu;
};

}  // namespace game
