#pragma once

#include "engine/scene/object.h"

namespace engine {
class Animator;
}

namespace game {

/// The floating island of one wave. Its animator moves it from stage to stage.
class BackgroundIsland {
 public:
  /// The wave is fought at `MiddleGround`; at `Foreground` the island leaves.
  enum class States { Hidden, Background, MiddleGround, Foreground, Finished };

  void Bind(engine::Fields& fields);

  States State() const { return state; }
  /// Jumps to the `Background` and `MiddleGround` poses, and moves to the others.
  void SetState(States value);
  void NextStep();

  // The sides on which it comes and goes
  void StartDirection(bool right) const;
  void EndDirection(bool right) const;
  engine::Ref<engine::Animator> IslandAnimator() const;

  /// Its first child takes the prop.
  engine::Ref<engine::Object> Island;
  // Where enemies stand
  engine::Ref<engine::Object> SingleEnemy;
  engine::Ref<engine::Object> MultipleEnemy1;
  engine::Ref<engine::Object> MultipleEnemy2;

 private:
  void MoveTo(States value);

  States state = States::Hidden;
};

}  // namespace game
