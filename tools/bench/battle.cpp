/*
 * Measures a battle that the bot fights with two added heroes, once frame by frame with the draw
 * list and once without drawing.
 */
#include "drive/autoplay.h"
#include "drive/ready_game.h"
#include "engine/core/time.h"
#include "flow/game_manager.h"
#include "frames.h"
#include "model/player_manager.h"

namespace {

using game::GameManager;

void StartFiveHeroBattle() {
  drive::StartGame();
  for (const int id : {7, 13}) GameManager::PlayerManager()->AddHeroCard(GameManager::HeroWithID(id), 1);
  drive::StartLevel(7);
}

void BattleFrame(benchmark::State& state) {
  StartFiveHeroBattle();
  MeasureFrames(state, [] { drive::Bot().Fight(); });
}
FRAME_BENCHMARK(BattleFrame, "battle.frame");

void UndrawnBattle(benchmark::State& state) {
  StartFiveHeroBattle();
  const double start = engine::Time::Real();
  for (auto _ : state) drive::Bot().Fight();
  // kIsRate divides by the measured time: 60 seconds on the engine's clock, fought in 2 real ones,
  // give 30.
  state.counters["speed x_real_time"] = {engine::Time::Real() - start, benchmark::Counter::kIsRate};
}
BENCHMARK(UndrawnBattle)->Name("battle.undrawn")->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
