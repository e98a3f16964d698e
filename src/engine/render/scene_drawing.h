#pragma once

#include "engine/core/event.h"

namespace engine {

class DrawList;

/// Fills `list` with everything that the loaded scenes show. It needs no device and changes no object.
void DrawScenes(DrawList& list);

/// Raised at the end of `DrawScenes`, for developer displays that lie over the game.
Event<DrawList&>& OverlayDrawing();

}  // namespace engine
