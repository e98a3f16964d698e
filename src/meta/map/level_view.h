#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class AnimationComponent;

/// One tower of the world map: the level that the player starts from it, and the pieces that show how far it is won.
/// The map makes one from a tower template in each level slot and sets it up; the tower only holds its parts.
class LevelView : public engine::Component {
 public:
  /// The tower while its level is to be won, and once it is won.
  struct LevelSprites {
    void Bind(engine::Fields& fields);

    engine::Sprite normal;
    engine::Sprite defeated;
  };

  void Bind(engine::Fields& fields) override;

  /// Shows the pieces that stand with the won tower, or those that stand with the other.
  void SetAdditionalSpriteVisibility(bool defeated);
  /// The star that the n-th completed quest lights, from 0: the middle one first.
  engine::Ref<engine::SpriteRenderer> StarForQuest(int n) const;

  /// The level id, given when the map is built.
  int index = 0;
  /// A tower that monsters hold; the level's popup names it so.
  bool evil = true;
  engine::Ref<engine::SpriteRenderer> level;
  LevelSprites levelSprites;
  std::vector<engine::Ref<engine::SpriteRenderer>> normalAdditional;
  std::vector<engine::Ref<engine::SpriteRenderer>> defeatedAdditional;
  /// The lock, or nothing.
  engine::Ref<engine::SpriteRenderer> check;
  engine::Ref<engine::Object> stars;
  engine::Ref<engine::SpriteRenderer> star1;
  engine::Ref<engine::SpriteRenderer> star2;
  engine::Ref<engine::SpriteRenderer> star3;
  /// Drawn on a tower whose level frees a hero.
  engine::Ref<engine::SpriteRenderer> heroCage;
  std::vector<engine::Ref<AnimationComponent>> animations;
};

}  // namespace game
