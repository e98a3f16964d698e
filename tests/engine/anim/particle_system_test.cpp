/*
 * Builds particle systems from YAML, moves simulated time by frames or seconds, and checks live
 * particle counts, playback state and rendered pixels. Make registers the YAML as a content
 * template and instantiates it, so these tests also run the loading path. The canvas test stages a
 * whole scene instead.
 */
#include "engine/anim/particle_system.h"

#include "../render/stage.h"
#include "engine/core/random.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/template.h"
#include "support/support.h"

namespace engine {
namespace {

Ref<ParticleSystem> Make(const std::string& yaml) {
  test::AddContent("templates/test", "Subject: " + yaml);
  return Template<ParticleSystem>("Subject").Instantiate();
}

TEST(ParticleSystem, RateAndBurstsDoNotDependOnTheLengthOfAFrame) {
  const auto fine =
      Make("{ParticleSystem: {rate: 20, burst: 5, bursts: {0.3: 2}, duration: 0.5, loop: true, life: 9}}");
  const RandomSource before = Random();
  // These 76 frames span the same time as the copy's four frames of 19/60 s, about 1.267 s.
  test::Step(76);
  const auto coarse = Instantiate(fine);
  const int count = fine->ParticleCount();
  for (int frame = 0; frame < 4; ++frame) FrameLoop::Step(19.f / 60);
  // Rate gives 20 * 1.267 = 25 whole particles, loops start at 0, 0.5 and 1.0 s with 5 each, and
  // the timed burst falls at 0.3 and 0.8 s with 2 each: 44. A life of 9 s keeps early ones from
  // dying before the count.
  EXPECT_EQ(count, 25 + 3 * 5 + 2 * 2);
  EXPECT_EQ(coarse->ParticleCount(), count);
  // Equal next values show that emission drew nothing from the shared generator.
  EXPECT_EQ(RandomSource(before).Next(), Random().Next());
}

TEST(ParticleSystem, CommandsReachChildren) {
  const auto system = Make(R"({ParticleSystem: {autoPlay: false, rate: 60, maxParticles: 40},
                               children: {Inner: {ParticleSystem: {autoPlay: false, burst: 3}}}})");
  const auto inner = system->Host().Child(0).Get<ParticleSystem>();
  system->Play(Reach::Alone);
  test::Step(10);
  EXPECT_EQ(inner->ParticleCount(), 0);
  system->Play();
  test::Step();
  system->Pause();
  test::Wait(5);
  EXPECT_EQ(inner->ParticleCount(), 3);

  system->Clear();
  system->Stop();
  system->Emit(100);
  // The sum is 40 because Clear emptied the child too and maxParticles cuts the 100 asked for.
  EXPECT_EQ(system->ParticleCount() + inner->ParticleCount(), 40);
  test::Wait(1.1f);
  EXPECT_FALSE(system->IsPlaying());
}

TEST(ParticleSystem, DestroysItselfAfterItsLastChild) {
  const auto system = Make(R"({ParticleSystem: {burst: 1, life: 0.1, destroyWhenDone: true},
                               children: {Inner: {ParticleSystem: {burst: 1, life: 1}}}})");
  test::Wait(0.9f);
  EXPECT_TRUE(system);
  test::Wait(0.3f);
  EXPECT_FALSE(system);
}

TEST(ParticleSystem, OnACanvasParticlesFlyAsFarAsInTheWorld) {
  test::Stage(R"(
    Canvas:
      Canvas: {}
      CanvasScaler: {}
      children:
        Local: {rect: {}, ParticleSystem: {burst: 1, life: 9, direction: 0, spread: 0, speed: 2, gravity: 4}}
        Trail: {rect: {}, ParticleSystem: {burst: 1, life: 9, worldSpace: true, color: "#ff0000"}})");
  test::Step(60);
  Scenes::Find("Trail")->Rect().SetAnchoredX(-100);
  const Picture picture = test::Shoot();
  // After one second at speed 2 and gravity 4, x = 2 and y = -4 / 2 = -2 world units.
  EXPECT_EQ(test::PixelAt(picture, Vec2(2, -2) * ScreenUnitsPerWorldUnit), Color32{});
  EXPECT_EQ(test::PixelAt(picture, {8, 8}), (Color32{255, 0, 0}));
}

}  // namespace
}  // namespace engine
