/*
 * Times one fixed update of a 7x7 board that is written out as text. The board is built before the
 * timed loop, and its state carries over from step to step.
 */
#include <benchmark/benchmark.h>

#include "drive/board_play.h"

namespace {

void BoardFixedStep(benchmark::State& state) {
  game::Board& board = drive::BareBoard(drive::LevelFromText(R"(. . .   . .  . .
                                                                . . .v2 . .  . .
                                                                . 2 .   . .> . .
                                                                . . .   . .  . .
                                                                . . rc  . .  # .
                                                                . . .   . .  . .
                                                                . . .   . .  . .)",
                                                             game::StoneColor{31}));
  for (auto _ : state) board.FixedUpdate();
  // The library may call this function several times to settle on an iteration count, so each call
  // removes its own board.
  board.Host().DestroyImmediately();
}
BENCHMARK(BoardFixedStep)->Name("board.fixed_step_7x7")->Unit(benchmark::kMicrosecond);

}  // namespace
