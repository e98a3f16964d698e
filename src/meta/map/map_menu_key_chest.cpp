#include "meta/map/map_menu.h"

namespace game {

// SEAM(keychest): the key chest's button, its keys' flight and its introduction.
void MapMenu::RefreshKeyChest() {}

void MapMenu::AnimateKeys() {}

void MapMenu::KeyChestWasSelected() {}

void MapMenu::PresentKeyChestAgain() {}

}  // namespace game
