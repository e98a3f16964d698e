#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

class MapMenu;

/// On an offer's icon: when the icon's attention animation ends, it hands the turn to the next idle icon.
class MenuIconAnimationManager : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  // Called by the icon's animation clips
  void CallNextAnimation();
  void SetAnimationStateToIdleFalse();

 private:
  void Start() override;
  void OnDisable() override;

  engine::Ref<MapMenu> _fatherMapView;
  engine::Ref<engine::Animator> _myAnimator;
};

}  // namespace game
