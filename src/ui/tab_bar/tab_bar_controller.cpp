/*
 * Joins the button bar and the page view through one stored index. An event from either side leads
 * to SetSelectedIndex, which stores the index and then moves whichever side still differs. AddMenu
 * feeds both sides, so a page and its button share an index only if tabs are added in order from
 * 0.
 */
#include "ui/tab_bar/tab_bar_controller.h"

#include <array>

#include "flow/game_manager.h"
#include "meta/main_menu.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(TabBarController);

void TabBarController::Menu::Bind(Fields& fields) {
  fields("menuName", menuName);
  fields("menuIcon", menuIcon);
  fields("menuTemplate", menuTemplate);
}

void TabBarController::Bind(Fields& fields) {
  fields("tabBarMenu", tabBarMenu);
  fields("tabBarTransitionView", tabBarTransitionView);
}

void TabBarController::Awake() {
  tabBarMenu->OnSelectedButtonIndexChange.Listen(this, &TabBarController::SelectedButtonIndexDidChange);
  tabBarTransitionView->OnPageIndexChange.Listen(this, &TabBarController::PageIndexDidChange);
}

void TabBarController::AddMenu(const Menu& menu, int index) {
  const Ref<Object> page = menu.menuTemplate.Instantiate();
  tabBarTransitionView->AddContentView(*page);
  tabBarMenu->AddMenuButton(menu.menuName, menu.menuIcon);
  if (const Ref<MainMenu> mainMenu = GameManager::MainMenu(); mainMenu && index == Tab::Heroes) {
    mainMenu->GetHeroMenuObjectFromTabController(page);
  }
  if (index != GameManager::StartupMenu) return;
  // Stored before the page and button move, so that their callbacks find no change and the
  // start-up tab is not logged as a click. The button must already be added, since the bar looks
  // it up by index.
  selectedIndex = index;
  tabBarTransitionView->GoToPage(index);
  tabBarMenu->SetSelectedButtonIndex(index, false);
}

// The page and the button both report back to this. By then the index is stored, so a change is logged once.
void TabBarController::SetSelectedIndex(int index) {
  if (index != selectedIndex) DidSelectIndex(index);
  selectedIndex = index;
  if (tabBarTransitionView->PageIndex() != index) tabBarTransitionView->ScrollToPage(index);
  if (tabBarMenu->SelectedButtonIndex() != selectedIndex) tabBarMenu->SetSelectedButtonIndex(selectedIndex, true);
}

void TabBarController::DidSelectIndex(int index) {
  static constexpr std::array Events{"UI_Click_Store", "UI_Click_MapMenu", "UI_Click_Heroes", "UI_Click_Log"};
  // The list follows the Tab values: 2, Heroes, logs UI_Click_Heroes. An index outside it logs
  // nothing.
  if (index >= 0 && index < std::ssize(Events)) GameManager::LogAnalyticsEvent(Events[index]);
}

}  // namespace game
