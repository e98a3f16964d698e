#pragma once

#include <functional>

#include <benchmark/benchmark.h>

/// Times the logic and the draw list of every frame that `play` steps. The benchmark's time is the mean frame; its
/// counters are the 99th percentile and the most draw calls.
void MeasureFrames(benchmark::State& state, const std::function<void()>& play);

#define FRAME_BENCHMARK(function, name) \
  BENCHMARK(function)->Name(name)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)
