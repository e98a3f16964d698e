/*
 * Listens at two phases of the frame loop, collects the seconds between them for each frame, and
 * reduces these to a mean, a percentile and a maximum.
 */
#include "frames.h"

#include <algorithm>
#include <chrono>
#include <numeric>

#include "engine/render/draw_list.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/frame_loop.h"

void MeasureFrames(benchmark::State& state, const std::function<void()>& play) {
  using Clock = std::chrono::steady_clock;
  using engine::FrameLoop;
  const engine::Tracked owner;
  engine::DrawList list;
  Clock::time_point start;
  std::vector<double> seconds;
  int drawCalls = 0;

  FrameLoop::At(engine::Phase::Platform).Listen(owner, [&] { start = Clock::now(); });
  FrameLoop::At(engine::Phase::Layout).Listen(owner, [&] {
    engine::DrawScenes(list);
    // Taken after DrawScenes, so that building the draw list counts towards the frame.
    seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    drawCalls = std::max(drawCalls, list.GetStatistics().drawCalls);
  });
  for (auto _ : state) {
    play();
    state.SetIterationTime(std::reduce(seconds.begin(), seconds.end()) / static_cast<double>(seconds.size()));
  }

  std::ranges::sort(seconds);
  // With 200 sorted frames this is index 198, the second slowest. The division rounds down, which
  // keeps the index below the size.
  state.counters["p99 ms"] = seconds.at(seconds.size() * 99 / 100) * 1000;
  state.counters["draw_calls calls"] = drawCalls;
}
