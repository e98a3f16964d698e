#include "meta/map/map_view.h"

namespace game {

// SEAM(stargate): the gate on the next island, its star counter and the island's unlock.
void MapView::UpdateStargate() {}

void MapView::UpdateStargateVisibility() {}

void MapView::PresentStargateView() {}

}  // namespace game
