#pragma once

#include "meta/map/map_view.h"

namespace game {

// SEAM
class MapMenu : public engine::Component {
 public:
  engine::Ref<MapView> mapView;
};

}  // namespace game
