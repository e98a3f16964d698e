#pragma once

#include "engine/scene/component.h"

namespace quenmark::ads {

/// Keeps the banner away for as long as it is enabled.
class PauseBanner : public engine::Component {
 public:
  void Pause() { SetEnabled(true); }
  void Resume() { SetEnabled(false); }

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace quenmark::ads
