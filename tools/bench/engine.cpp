/*
 * Times one step of the frame loop with a scene full of sprites, some of them moving.
 */
#include <benchmark/benchmark.h>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/tween/tweens.h"

namespace {

using namespace engine;

void EngineStep(benchmark::State& state) {
  constexpr int Objects = 2000;
  constexpr int ObjectsToATween = 10;
  Object& scene = Object::Create("Scene");
  for (int i = 0; i < Objects; ++i) {
    Object& object = Object::Create("Object", scene);
    object.Add<SpriteRenderer>();
    // Indices 0, 10 and so on to 1990 make 200 tweens. They are endless, so none finishes during
    // the timing.
    if (i % ObjectsToATween == 0) tween::Move(object, {5, 5}, 1).SetLoops(Endless, Loop::PingPong);
  }
  for (auto _ : state) FrameLoop::Step();
  scene.DestroyImmediately();
}
BENCHMARK(EngineStep)->Name("engine.step_2000_objects_200_tweens")->Unit(benchmark::kMillisecond);

}  // namespace
