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

void MenuIconAnimationManager::CallNextAnimation() {
  if (_fatherMapView) _fatherMapView->CallNextIconAnimation();
  if (_myAnimator) _myAnimator->SetBool("SetToIdle", true);
}

void MenuIconAnimationManager::SetAnimationStateToIdleFalse() {
  if (_myAnimator) _myAnimator->SetBool("SetToIdle", false);
}

}  // namespace game
