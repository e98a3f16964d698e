#pragma once

#include "heroes/tutorials/hand_tutorial_overlay.h"

namespace game {

class MapView;
class PopupManager;
class PopupView;
class TabBarMenu;

/// Introduces the second island. The hand points at the quests' tab; there the player looks around freely, and on
/// coming back to the map it slides over to the new island, where the knight says a word. A tap anywhere ends it.
class TutorialOverlay3 : public HandTutorialOverlay {
 public:
  void Bind(engine::Fields& fields) override;
  void OnTapTarget() override;

  void StartSteps();
  void GotoStep(int step);
  void ProcessTouchAtStep(int step);
  engine::Routine ShowNewIsland();
  void OnSelectedButtonIndexChange(TabBarMenu& menu);

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnGui() override;
  void OnDestroy() override;
  /// The whole interface and the map's own touch; whatever ends the tour, they come back.
  void SetInterfaceEnabled(bool enabled);

  engine::Ref<engine::Image> handImage;
  engine::Ref<engine::Object> Position0;

  int currentStep = 0;
  engine::Ref<engine::Object> handTransform;
  engine::Ref<PopupView> popupView;
  engine::Ref<TabBarMenu> tabBarMenu;
  engine::Ref<PopupManager> manager;
  engine::Ref<MapView> mapView;
  engine::Subscription tabChanged;
  bool interfaceOff = false;
};

}  // namespace game
