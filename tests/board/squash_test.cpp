/*
 * Starts an animation on a stone, cuts it short and checks where the stone comes to rest. The
 * cases pair a start with a cut and list the pose and state expected; PoseOf reads the pose once
 * time has passed.
 */
#include "table.h"

namespace test {
namespace {

using game::BOAnimState;
using game::BoardObject;

struct Pose {
  engine::Vec2 sprite;
  engine::Vec2 overlay;
  float y;
};

// The order of the values must match the fields of Pose. The overlay has a scale of its own, so it
// is compared separately from the sprite.
Pose PoseOf(const BoardObject& object) {
  return {object.SpriteTransform().LocalScale(), object.SpecialTransform().LocalScale(),
          object.SpriteTransform().LocalPosition().y};
}

// Cutting an animation short finishes it where it would have ended, and never lets the selection go on breathing.
TEST(Squash, AnInterruptedAnimationEndsWhereItWouldHaveEnded) {
  const struct {
    const char* what;
    void (*start)(BoardObject&);
    void (*cut)(BoardObject&);
    Pose pose;
    BOAnimState state;
  } cases[] = {
      {"a fall, its stretch kept",
       [](BoardObject& o) { o.StartFall(); },
       [](BoardObject& o) { o.KillAllAnimations(); },
       {{0.7f, 1.1f}, {0.7f, 1.1f}, 0.071f},
       BOAnimState::Fall},
      {"a fall deselected, only its width and height undone",
       [](BoardObject& o) { o.StartFall(); },
       [](BoardObject& o) { o.Deselect(); },
       {{1, 1}, {1, 1}, 0.071f},
       BOAnimState::Default},
      {"a wobble",
       [](BoardObject& o) { o.Select(); },
       [](BoardObject& o) { o.KillAllAnimations(); },
       {{1, 1}, {1, 1}, 0},
       BOAnimState::Selected},
      {"a wobble deselected",
       [](BoardObject& o) { o.Select(); },
       [](BoardObject& o) { o.Deselect(); },
       {{1, 1}, {1, 1}, 0},
       BOAnimState::Default},
      {"a hint",
       [](BoardObject& o) { o.StartHint(); },
       [](BoardObject& o) { o.StopHint(); },
       {{1, 1}, {1, 1}, 0},
       BOAnimState::Default},
  };
  for (const auto& [what, start, cut, pose, state] : cases) {
    const Table table("r r r");
    BoardObject& stone = *table.At(1, 0).stone;
    start(stone);
    // The cut has to fall while the animation is still running. The longer wait after it gives
    // anything that was not stopped time to show up in the pose.
    Wait(0.15f);
    cut(stone);
    Wait(1.5f);
    const Pose now = PoseOf(stone);
    EXPECT_NEAR(now.sprite.x, pose.sprite.x, 1e-4f) << what;
    EXPECT_NEAR(now.sprite.y, pose.sprite.y, 1e-4f) << what;
    EXPECT_NEAR(now.overlay.x, pose.overlay.x, 1e-4f) << what;
    EXPECT_NEAR(now.overlay.y, pose.overlay.y, 1e-4f) << what;
    EXPECT_NEAR(now.y, pose.y, 1e-4f) << what;
    EXPECT_EQ(stone.State(), state) << what;
  }
}

TEST(Squash, OnlyFallingAndLandingMoveTheSpriteUpOrDown) {
  const Table table("r r r");
  BoardObject& stone = *table.At(1, 0).stone;
  // An offset that selecting does not set itself: it must survive two seconds of wobble, and only
  // StopFall brings the sprite back to 0.
  stone.SpriteTransform().SetLocalPosition({0, 0.05f});
  stone.Select();
  Wait(2);
  EXPECT_FLOAT_EQ(stone.SpriteTransform().LocalPosition().y, 0.05f);
  stone.StopFall();
  Wait(1);
  EXPECT_FLOAT_EQ(stone.SpriteTransform().LocalPosition().y, 0);
}

}  // namespace
}  // namespace test
