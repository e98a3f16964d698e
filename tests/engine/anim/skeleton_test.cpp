/*
 * Runs skeleton animations on simulated time and checks which one plays and where bones stand.
 * Ogre supplies a fresh figure that starts in "idle" once its data is set.
 */
#include "engine/anim/skeleton.h"

#include "engine/assets/content.h"
#include "support/support.h"

namespace engine {
namespace {

Skeleton& Ogre() {
  Skeleton& skeleton = Object::Create("Ogre").Add<Skeleton>();
  skeleton.SetData(SkeletonData::Named("ogre_SkeletonData"));
  return skeleton;
}

TEST(Skeleton, EveryFigureLoadsAndIdles) {
  for (const auto& [name, entry] : Content::Section("skeletons").All())
    EXPECT_TRUE(SkeletonData::Named(name).FindAnimation("idle")) << name;
}

TEST(Skeleton, TheQueueFollowsAtThePaceOfBothTimeScales) {
  Skeleton& ogre = Ogre();
  EXPECT_EQ(ogre.AnimationName(), "idle");
  ogre.QueueAnimation("death", false);
  // Setting an animation drops what was queued, so "death" must not turn up after "attack".
  ogre.SetAnimation("attack", false);
  ogre.QueueAnimation("idle", true);
  ogre.SetTimeScale(4);
  ogre.SetStateTimeScale(0);
  test::Wait(1);
  // The scales multiply: 4 * 0.5 plays at double speed, so "attack" is still on at 0.5 s of its
  // own time and over by 0.7 s. The second before it passed at scale 0 and counts for nothing.
  ogre.SetStateTimeScale(0.5f);
  test::Wait(0.25f);
  EXPECT_EQ(ogre.AnimationName(), "attack");
  test::Wait(0.1f);
  EXPECT_EQ(ogre.AnimationName(), "idle");
  EXPECT_THROW(ogre.SetAnimation("dance", true), std::invalid_argument);
}

TEST(Skeleton, AMixStartsFromThePoseThatItInterrupts) {
  Skeleton& ogre = Ogre();
  ogre.SetAnimation("attack", false, 0);
  test::Wait(0.25f);
  const Vec2 lunging = ogre.BonePosition("root");
  // Without a clear lunge, the halving below would prove nothing.
  ASSERT_LT(lunging.y, -0.1f);

  ogre.SetAnimation("idle", true, 1);
  EXPECT_EQ(ogre.BonePosition("root"), lunging);
  test::Step(30);
  // Thirty frames are half of the one-second mix.
  EXPECT_NEAR(ogre.BonePosition("root").y, lunging.y / 2, 0.001);

  const float inWorld = ogre.BonePosition("head").y;
  ogre.Host().EnsureRect();
  EXPECT_NEAR(ogre.BonePosition("head").y, inWorld * ScreenUnitsPerWorldUnit, 0.01);
}

}  // namespace
}  // namespace engine
