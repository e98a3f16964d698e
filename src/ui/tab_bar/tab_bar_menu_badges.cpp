#include "ui/tab_bar/tab_bar_menu.h"

namespace game {

// SEAM
void TabBarMenu::Start() {}
void TabBarMenu::UpdateTabNotifications() {}
void TabBarMenu::UpdateStoreTab() {}
void TabBarMenu::ShowSpecialOfferOverlay() {}

}  // namespace game
