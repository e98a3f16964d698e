#pragma once

#include <string>

#include "ui/tab_bar/tab_bar_menu.h"
#include "ui/tab_bar/tab_bar_transition_view.h"

namespace game {

/// Keeps the selected tab, the page in view and the raised button in step. The template is "TabBar".
class TabBarController : public engine::Component {
 public:
  struct Menu {
    void Bind(engine::Fields& fields);

    /// A text key.
    std::string menuName = "Menu option";
    engine::Sprite menuIcon;
    /// The page: a `rect: fill` with a `CanvasGroup`.
    engine::Template<> menuTemplate;
  };

  void Bind(engine::Fields& fields) override;

  /// Tabs are added in order. The game's start-up tab is shown at once.
  void AddMenu(const Menu& menu, int index);

  int SelectedIndex() const { return selectedIndex; }
  void SetSelectedIndex(int index);

  engine::Ref<TabBarMenu> tabBarMenu;
  engine::Ref<TabBarTransitionView> tabBarTransitionView;

 private:
  void Awake() override;
  void OnEnable() override { tabBarMenu->UpdateTabNotifications(); }

  void SelectedButtonIndexDidChange(TabBarMenu& menu) { SetSelectedIndex(menu.SelectedButtonIndex()); }
  void PageIndexDidChange(TabBarTransitionView& view) { SetSelectedIndex(view.PageIndex()); }
  static void DidSelectIndex(int index);

  int selectedIndex = 0;
};

}  // namespace game
