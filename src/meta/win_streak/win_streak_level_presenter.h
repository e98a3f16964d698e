#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace game {

/// The badge of a win streak's level, with a halo behind it.
class WinStreakLevelPresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// Level 0 shows nothing, and no halo.
  void Present(int winStreakLevel, bool enableHalo);

  engine::Ref<engine::Image> Image() const { return image; }
  engine::Ref<engine::Image> Halo() const { return haloImage; }

 private:
  void Awake() override;

  engine::Ref<engine::Image> image;
  engine::Ref<engine::Object> halo;
  /// One for each level, from 1.
  std::vector<engine::Sprite> spriteLevels;
  bool setLevelAtAwake = false;
  int levelAtAwake = 0;
  bool enableHaloAtAwake = false;

  engine::Ref<engine::Image> haloImage;
};

}  // namespace game
