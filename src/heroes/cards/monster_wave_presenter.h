#pragma once

#include "engine/scene/component.h"
#include "model/fwd.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// The one or two monsters of a wave, in small: their icons and their names.
class MonsterWavePresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// Hides the wave for no monster.
  void PresentMonster(const model::Monster* monster);
  /// Hides the wave unless both are given.
  void PresentMonsters(const model::Monster* monster1, const model::Monster* monster2);

  engine::Ref<engine::Label> nameLabel;

 private:
  engine::Ref<engine::Object> containerSceneObject;
  engine::Ref<engine::Image> enemy1Icon;
  engine::Ref<engine::Image> enemy2Icon;
};

}  // namespace game
