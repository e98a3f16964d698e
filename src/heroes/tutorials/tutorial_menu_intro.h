#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace game {

class HeroMenuView;
class MapView;
class PopupView;
class TabBarMenu;
class TutorialOverlay;

/// The tour of the menu after the tutorial's levels: the heroes' tab, the first hero's card, its upgrade, a free look
/// around until the player is back on the map, and a word from the knight. Each step raises the tutorial counter, so
/// that a game closed halfway resumes where it stood.
class TutorialMenuIntro : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// Right after the tour is made.
  void StartSteps();
  void InitializeSteps();
  /// While the tour pauses: a return to the map ends the pause.
  void OnSelectedButtonIndexChange(TabBarMenu& menu);

 private:
  enum Tab { MapTab = 1, HeroesTab = 2 };

  void Update() override;
  engine::Routine DelayAFrame(engine::Callback<> action);
  void Begin(int step);

  /// The spots to tap: the heroes' tab, the first hero, and the upgrade button of the hero's details at 3.
  std::vector<engine::Ref<engine::Object>> positions;

  engine::Ref<TutorialOverlay> tutorialOverlay;
  engine::Ref<MapView> mapView;
  engine::Ref<TabBarMenu> tabBarMenu;
  engine::Ref<HeroMenuView> heroMenu;
  engine::Ref<PopupView> popupView;
  engine::Subscription tabChanged;
};

}  // namespace game
