/*
 * Measures map frames for a player at the first island and for one at the last, so that the two
 * figures show what more islands cost.
 */
#include "drive/ready_game.h"
#include "driver/driver.h"
#include "flow/game_manager.h"
#include "frames.h"
#include "meta/main_menu.h"
#include "model/level.h"
#include "model/player.h"
#include "ui/tab_bar/tab.h"

namespace {

using namespace game;

/// The map of a player who has unlocked `islands`, paged up and down by the wheel.
void MapFrames(benchmark::State& state, int islands) {
  drive::StartGame([islands](model::Player& player) {
    // The levels of all islands before the last unlocked one are won. With one island the loop
    // does not run.
    for (int id = 1; id <= Config::NumLevelPerIsland * (islands - 1); ++id) {
      const auto level = model::Make<model::Level>();
      level->ID = id;
      level->Won = true;
      player.Progress[id] = level;
    }
    player.Island = islands;
  });
  GameManager::MainMenu()->ScrollToIndex(Tab::Map, false);
  // Lets the map settle before MeasureFrames starts to listen.
  driver::Wait(2);
  MeasureFrames(state, [] {
    // Two notches one way and two back.
    for (const float notches : {1.f, 1.f, -1.f, -1.f}) {
      driver::Wheel({270, 480}, notches);
      driver::Wait(1);
    }
  });
}

void MapOneIsland(benchmark::State& state) { MapFrames(state, 1); }
FRAME_BENCHMARK(MapOneIsland, "map.frame.one-island");

void MapAllIslands(benchmark::State& state) { MapFrames(state, Config::NumIslands); }
FRAME_BENCHMARK(MapAllIslands, "map.frame.all-islands");

}  // namespace
