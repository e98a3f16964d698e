#include "meta/map/menu_icon_animation_manager.h"

#include "engine/anim/animator.h"
#include "engine/scene/fields.h"
#include "meta/map/map_menu.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(MenuIconAnimationManager);

void MenuIconAnimationManager::Bind(Fields& fields) {
  fields("_fatherMapView", _fatherMapView);
  fields.Message("CallNextAnimation", this, &MenuIconAnimationManager::CallNextAnimation);
  fields.Message("SetAnimationStateToIdleFalse", this, &MenuIconAnimationManager::SetAnimationStateToIdleFalse);
}

void MenuIconAnimationManager::Start() { _myAnimator = Host().Get<Animator>(); }

void MenuIconAnimationManager::OnDisable() {
  // Hidden mid-wiggle, the icon never reaches the end of its clip, where it would have handed the turn on and waited
  // for its next one. It waits again now, or no icon would ever give it a turn back.
  if (_myAnimator) _myAnimator->SetBool("SetToIdle", true);
}

void MenuIconAnimationManager::CallNextAnimation() {
  if (_fatherMapView) _fatherMapView->CallNextIconAnimation();
  if (_myAnimator) _myAnimator->SetBool("SetToIdle", true);
}

void MenuIconAnimationManager::SetAnimationStateToIdleFalse() {
  if (_myAnimator) _myAnimator->SetBool("SetToIdle", false);
}

}  // namespace game
