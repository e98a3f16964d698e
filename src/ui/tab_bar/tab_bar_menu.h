#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "model/screens.h"
#include "ui/tab_bar/tab.h"
#include "ui/tab_bar/tab_bar_button.h"

namespace game {

/// The row of tab buttons, with the badges that count what waits on each page.
class TabBarMenu : public engine::Component, public model::ITabBar {
 public:
  engine::Event<TabBarMenu&> OnSelectedButtonIndexChange;

  void Bind(engine::Fields& fields) override;

  // The buttons
  /// The button is named after its key: "store" makes "StoreTab".
  void AddMenuButton(const std::string& menuName, engine::Sprite icon);
  /// Null for the store's, and past the last.
  engine::Ref<TabBarButton> GetTabBarButton(int index) const;
  int SelectedButtonIndex() const { return selectedButtonIndex; }
  void SetSelectedButtonIndex(int index, bool animated);
  void TabBarButtonWasClicked(int index);
  void UpdateLayout(bool animated);

  // The badges
  void UpdateTabNotifications() override;
  void UpdateStoreTab();
  /// Points at the store's button, unless a popup is open.
  void ShowSpecialOfferOverlay() override;

 private:
  void Awake() override;
  void Start() override;

  bool Has(int tab) const { return tab < std::ssize(buttons); }
  void UpdateHeroesTab();
  void UpdateLogTab();
  /// A visit to the store marks all in it as seen.
  void UpdateStoreOffer();

  engine::Ref<engine::Image> activeBackgroundImage;
  engine::Template<TabBarButton> buttonTemplate;
  std::vector<engine::Ref<TabBarButton>> buttons;
  int selectedButtonIndex = 0;
};

}  // namespace game
