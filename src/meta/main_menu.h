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
  /// Whether the menu, its tab bar and its top bar take touches.
  bool InputEnabled() const;
  void SetInputEnabled(bool enabled);

  engine::Ref<MapMenu> mapMenu;
};

}  // namespace game
