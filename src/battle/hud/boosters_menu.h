#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
}

namespace game {

class BoostersPresenter;

/// The way the drawer's panel slides open.
enum class BostersMenuScrollDirection { Up, Down, Left, Right };
ENGINE_ENUM(BostersMenuScrollDirection, Up, Down, Left, Right)

/// The booster drawer of the battle's top bar: a button slides the row of slots in and out, and wiggles now and then
/// while a booster is there to use. It stays hidden until the player has won the ninth level, and is explained once.
class BoostersMenu : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// Hidden when not enabled.
  void Init(bool enabled);
  /// The button's.
  void ToggleMenu();
  /// Neither opens nor closes while the board is paused; a thrown booster forces it shut.
  void ShowBoosters();
  void HideBoosters(bool force);
  void UpdateBoostersCount();
  void OnBoosterSpawnedOnBoard(int boosterId);
  void PlayAnimationAvailable();
  void IntroduceBoostersMenu();
  bool IsOpen() const { return boostersMenuVisible; }

  // Set in the template
  /// Its rectangle holds the button too, so that a tap on the button does not count as one outside.
  engine::Ref<engine::Object> scroll;
  BostersMenuScrollDirection scrollDirection = BostersMenuScrollDirection::Right;
  /// Added to the slide; below zero it leaves part of the panel out.
  float scrollMargin = 0;
  engine::Ref<engine::Button> button;
  engine::Ref<BoostersPresenter> boostersPresenter;

 private:
  void Awake() override;
  void Update() override;

  void ResetButton();
  void Slide(engine::Vec2 to, float seconds, bool visible);

  engine::Vec2 scrollPosEnd;
  engine::Vec2 scrollPosInit;
  bool boostersMenuVisible = false;
  engine::Tween animationMenu;
  engine::Tween animationAvailable;
};

}  // namespace game
