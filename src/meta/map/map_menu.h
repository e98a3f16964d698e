#pragma once

#include "meta/map/map_view.h"

namespace game {

// SEAM
class MapMenu : public engine::Component {
 public:
  void RefreshWinStreak() {}
  void RefreshDailyLogin() {}

  engine::Ref<MapView> mapView;
};

}  // namespace game
