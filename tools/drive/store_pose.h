#pragma once

#include "drive/ready_game.h"

namespace game {
class StoreView;
}

namespace drive {

/// Starts the game with every section of the store unlocked, and turns to its page.
game::StoreView& OpenStore(const Preparation& prepare = {});

/// Scrolls the store's page until the section or cell at that path is in the middle of the screen.
void ScrollStoreTo(std::string_view path);

}  // namespace drive
