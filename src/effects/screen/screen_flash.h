#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Renderer;
}

namespace game {

/// A coloured quad over the whole battle. `FXUtils::DoScreenFlash` runs a flash.
class ScreenFlash : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  engine::Color BlitColor() const { return blitColor; }
  void SetBlitColor(engine::Color value);
  bool EffectEnabled() const { return effectEnabled; }
  void SetEffectEnabled(bool value);

 private:
  void Awake() override;

  engine::Ref<engine::Renderer> fullQuad;
  engine::Color blitColor;
  bool effectEnabled = false;
};

}  // namespace game
