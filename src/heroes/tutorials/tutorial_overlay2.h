#pragma once

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "heroes/tutorials/hand_tutorial_overlay.h"
#include "model/shared.h"

namespace engine {
class Raycaster;
}  // namespace engine

namespace game {

class HeroMenu;
class PopupView;

namespace model {
class Item;
}  // namespace model

/// Shows how an item is worn: the heroes' tab, the first unused item, its use option, the team's first hero, and the
/// equip button of the question that follows. Each tap on the hand does what the player would, and moves it on.
class TutorialOverlay2 : public HandTutorialOverlay {
 public:
  void Bind(engine::Fields& fields) override;
  void OnTapTarget() override;

  void StartSteps();
  void GotoStep(int step);
  void ProcessTouchAtStep(int step);
  /// Notes the introduction as given, saves, and ends the tour.
  void SetCompleted();
  /// Keeps the tour sharp over a blurred popup.
  void MoveToNonBlur();

 private:
  static constexpr int Steps = 5;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  /// Moves `mover` to `spot` over `seconds`, aiming on each frame at where the spot is then, so that it meets a spot
  /// that is still moving where it comes to rest.
  /// Sizes the ring to a half width in the world and squeezes it as flat as asked, and turns the finger to come from
  /// the left, off the words it rings; none gives the hand its own size, shape and finger back.
  void FitHandTo(float half, float flat);
  /// Points the finger at the ring's middle from the left, or up from below, its tip on the arrows' inner edge.
  void PointFinger(bool fromBelow, float flat);
  /// Beside the menu's option, the finger comes from below where from the left it would cover a word beside the menu
  /// or in it, once the hand has come to rest on a ring at `ringAt`.
  void FingerOffTheWords(const engine::Object& menu, engine::Vec2 ringAt, float flat);
  engine::Tween Follow(engine::Ref<engine::Object> mover, engine::Ref<engine::Object> spot, float seconds) const;

  engine::Ref<engine::Image> handImage;
  engine::Ref<engine::Raycaster> graphicRaycaster;
  /// One spot for each step.
  engine::Ref<engine::Object> Position0, Position1, Position2, Position3, Position4;
  /// The item's Equip option, once its menu has opened: the option step's spot stays on it, wherever the menu's
  /// height, the screen's width and the page's scrolling set it.
  engine::Ref<engine::Object> equipOption;
  /// The Equip button of the popup that the team's hero opens, which the last step's hand follows.
  engine::Ref<engine::Object> equipButton;

  int currentStep = 0;
  engine::Vec2 handSize;
  /// The plane that the ring turns in, and the ring drawn bolder for when it lies flat.
  engine::Ref<engine::Object> oval;
  engine::Sprite boldRing;
  engine::Ref<engine::Object> finger;
  engine::Vec2 fingerAt;
  float fingerTurn = 0;
  engine::Ref<engine::Object> handTransform;
  engine::Ref<PopupView> popupView;
  engine::Ref<HeroMenu> heroMenu;
  model::Shared<model::Item> item;
};

}  // namespace game
