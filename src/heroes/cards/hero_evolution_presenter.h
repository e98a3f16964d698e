#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

namespace model {
class Hero;
}

/// The badge of an evolution on a hero's level track: the look the hero takes at that level, dark until it gets there.
class HeroEvolutionPresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  void PresentHeroEvolution(const model::Hero& hero) const;

  engine::Ref<engine::Image> heroIcon;
  engine::Ref<engine::Label> levelLabel;
  /// 5 or 10.
  int level = 5;
};

}  // namespace game
