#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class AnimationComponent;
class LevelView;
class LocalTextMesh;

/// One island of the world map, as it is authored; the map fills in its towers and shows their state.
class IslandView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// The island's number, from 1.
  int index = 0;
  std::vector<engine::Ref<AnimationComponent>> animations;
  /// The island's picture; the towers sort above it.
  engine::Ref<engine::SpriteRenderer> sprite;
  /// "Levels", with a slot for each tower.
  engine::Ref<engine::Object> levelsObject;
  /// Covers a locked island. Its position is where a tap finds the island.
  engine::Ref<engine::Object> clouds;
  /// One for each level slot, once the map is built.
  std::vector<engine::Ref<LevelView>> level;
  /// Where the stargate and the teaser of the rewards stand on this island.
  engine::Ref<engine::Object> island;
  /// The island's name; an island may have none.
  engine::Ref<LocalTextMesh> areaLabel;
  /// The ribbon that carries the name. Authored on the island, it is drawn from the map's names, after every island.
  engine::Ref<engine::Object> nameRibbon;
  /// The way to the next island.
  engine::Ref<engine::SpriteRenderer> bridgeSpriteRenderer;
};

}  // namespace game
