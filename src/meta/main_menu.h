#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "model/fwd.h"
#include "ui/tab_bar/tab_bar_controller.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Label;
class Raycaster;
}  // namespace engine

namespace game {

class DebugMenuPopoverContentView;
class MapMenu;
class PopupView;
class SettingsPopupContentView;
class TabBarMenu;
class TitlePopupButton;

/// The frame of everything outside a level: the four tabs (store, map, heroes, quests), the top bar with gold,
/// diamonds, the team's level and energy, and the settings. Gains fly into the top bar as icons, but only once no popup
/// is open; until then they wait. It is enabled while the menu is shown, and disabled while a level runs.
class MainMenu : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  // The tabs
  /// Null beyond the last.
  engine::Ref<engine::Object> ContentAtIndex(int index) const;
  int SelectedIndex() const;
  void ScrollToIndex(int index, bool animated);
  /// The page that the menu opens on; it runs each time the menu is shown.
  engine::Routine ScrollToStart();
  /// The store, at its first deal.
  engine::Routine ScrollToStore();
  engine::Ref<game::MapMenu> MapMenu();
  /// Rebuilds the heroes' page.
  void HeroTabRefresh();
  /// The tab bar hands over the heroes' page as it makes it.
  void GetHeroMenuObjectFromTabController(engine::Ref<engine::Object> page) { heroMenuObject = page; }
  engine::Ref<engine::Object> HeroMenuObject() const { return heroMenuObject; }
  engine::Ref<TabBarController> TabBar() const { return tabBarController; }

  // Input: every touch on the menu, its tabs and its top bar
  bool InputEnabled() const;
  void SetInputEnabled(bool enabled);

  // The top bar
  void UpdateEnergy();
  void UpdateEnergyTimer();
  /// 0 shows the bar, 1 hides it above the screen.
  void UpdateTopMenuVisibility(float factor);
  /// Where the team's experience flies to, and the team's level beside it.
  engine::Ref<engine::Image> TeamExperienceIcon() const { return ExperienceIcon; }
  engine::Ref<engine::Label> TeamLevelLabel() const { return LevelLabel; }
  void PresentSettingsPopup();
  void PresentDebugMenuPopup();

  // Gains on their way to the top bar; a change that cannot be shown yet waits
  void UpdateAmountOfGold(int changedAmount);
  void UpdateAmountOfDiamonds(int changedAmount);
  void UpdateAmountOfCards(int changedAmount);
  void UpdateAmountOfXP(int changedAmount);
  /// Shows what waited, after the keys that the map lets fly first.
  void CheckAccumulatedValues();
  /// The gold and diamonds that wait for the popups to close fly in now, for a popup that stays open over what it gave.
  void ShowCurrencyGainsNow();

 private:
  struct Flight {
    int amount = 0;
    int total = 0;
    std::string sprite;
    std::string sound;
    engine::Ref<engine::Object> target;
    engine::Ref<engine::Label> label;
    float delay = 0;
  };

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  // The tabs
  void ScrollToFirstDeal() const;
  /// The page to show while the first-time tutorial runs.
  static int TutorialTab();

  // The top bar's buttons
  void SettingsButtonWasSelected();
  void DiamondsButtonWasSelected();
  void AddDiamondsButtonWasSelected();
  void GoldButtonWasSelected();
  void AddGoldButtonWasSelected();
  void ExperienceButtonSelected();
  void EnergyButtonWasSelected();
  /// Opens the store's page at one of its sections.
  void OpenStoreAt(void (*scroll)());
  void ReadKeys();
  void CheckFuseHelpTutorial(TabBarMenu& tabBarMenu);
  bool ShouldOfferFuseHelp() const;

  // Gains
  void OnGoldAmountChanged(model::Player& player, int changedAmount);
  void OnDiamondAmountChanged(model::Player& player, int changedAmount);
  void OnCardsAmountChanged(model::Player& player, int changedAmount);
  void TeamXPChanged(model::Player& player, int experience);
  void EnergyChanged(model::Player& player);
  void OnPopupCountChange(int openedPopups);
  bool CanShowGains() const;
  void UpdateAmountOf(int& accumulated, int changedAmount, int total, Flight flight);
  void AnimateFlyingResources(const Flight& flight);
  void AnimateFlyingExperience(int amount);
  engine::Ref<engine::Object> MakeFlyingIcon(const std::string& sprite);
  void PulseTarget(const engine::Ref<engine::Object>& target);

  // Authored
  std::vector<TabBarController::Menu> MenuList;
  engine::Ref<TabBarController> tabBarController;
  engine::Ref<engine::CanvasGroup> TopMenuCanvasGroup;
  engine::Ref<engine::Button> SettingsButton;
  engine::Ref<engine::Button> DiamondsButton;
  engine::Ref<engine::Button> DiamondsAddButton;
  engine::Ref<engine::Image> DiamondAmountIcon;
  engine::Ref<engine::Label> DiamondAmountLabel;
  engine::Ref<engine::Button> GoldButton;
  engine::Ref<engine::Button> GoldAddButton;
  engine::Ref<engine::Image> GoldAmountIcon;
  engine::Ref<engine::Label> GoldAmountLabel;
  engine::Ref<engine::Button> ExperienceButton;
  engine::Ref<engine::Image> ExperienceIcon;
  engine::Ref<engine::Label> LevelLabel;
  engine::Ref<engine::Button> EnergyButton;
  engine::Ref<engine::Image> EnergyAmountIcon;
  engine::Ref<engine::Label> EnergyAmountLabel;
  engine::Ref<engine::Label> EnergyTimerLabel;
  engine::Ref<engine::Image> EnergyTimerBackground;
  engine::Template<PopupView> PopupViewPrefab;
  engine::Template<PopupView> PaperPopupViewPrefab;
  engine::Template<SettingsPopupContentView> SettingsPopupContentViewPrefab;
  engine::Template<DebugMenuPopoverContentView> DebugMenuPopoverContentViewPrefab;
  engine::Template<TitlePopupButton> TitlePopupButtonPrefab;
  engine::Template<engine::Image> FlyingResourcePrefab;

  // Run-time
  int accumulatedGold = 0;
  int accumulatedDiamonds = 0;
  int accumulatedCards = 0;
  int accumulatedXP = 0;
  bool gainsShowUnderPopups = false;
  /// The team and its level at the last experience heard, and the levels reached since whose popups have not shown
  /// yet.
  std::weak_ptr<model::Team> teamHeard;
  int teamLevelHeard = 0;
  int teamLevelsToShow = 0;
  float cumulatedTime = 0;
  float flyingDelay = 0;
  int currentlyOpenPopups = 0;
  engine::Tween m_EnergyPulsateSeq;
  engine::Ref<engine::Raycaster> graphicRaycaster;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<game::MapMenu> mapMenu;
  engine::Ref<engine::Object> heroMenuObject;
  engine::Subscriptions playerEvents;
  engine::Subscription popupCount;
  engine::Subscription fuseHelp;
  /// The pulse of each flight's target, so that a new arrival restarts it.
  std::vector<std::pair<engine::Ref<engine::Object>, engine::Tween>> pulses;
};

}  // namespace game
