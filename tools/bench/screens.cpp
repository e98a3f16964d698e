#include <chrono>
#include <fstream>

#include "drive/autoplay.h"
#include "drive/heroes_pose.h"
#include "drive/popup_pose.h"
#include "drive/ready_game.h"
#include "drive/store_pose.h"
#include "driver/driver.h"
#include "engine/render/window.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "flow/game_manager.h"
#include "frames.h"
#include "meta/main_menu.h"
#include "model/player_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/tab_bar/tab.h"

namespace {

using namespace game;
using Clock = std::chrono::steady_clock;

/// Pages held in the middle of the screen and drawn up and down, as a thumb reads a long list.
void ReadDownAndUp() {
  for (const float notches : {1.f, 1.f, -1.f, -1.f}) {
    driver::Wheel({270, 480}, notches);
    driver::Wait(1);
  }
}

void StoreFrames(benchmark::State& state) {
  drive::OpenStore();
  driver::Wait(2);
  MeasureFrames(state, ReadDownAndUp);
}
FRAME_BENCHMARK(StoreFrames, "store.frame");

void HeroTabFrames(benchmark::State& state) {
  drive::OpenHeroes();
  driver::Wait(2);
  MeasureFrames(state, ReadDownAndUp);
}
FRAME_BENCHMARK(HeroTabFrames, "heroes.frame");

void LogTabFrames(benchmark::State& state) {
  drive::StartGame();
  GameManager::MainMenu()->ScrollToIndex(Tab::Log, false);
  driver::Wait(2);
  MeasureFrames(state, ReadDownAndUp);
}
FRAME_BENCHMARK(LogTabFrames, "log.frame");

/// The richest popup: stars, a chest and gold counting up, over the map.
void PresentWin() {
  const auto level = GameManager::PlayerManager()->GetLevelOrNew(*GameManager::GetLevel(3), false);
  GameManager::PopupManager()->PresentWinPopup(level, GameManager::ChestWithID(1000), 1, 120, 1.15f, 138, {});
}

void WinPopupFrames(benchmark::State& state) {
  drive::StartGame();
  MeasureFrames(state, [] {
    PresentWin();
    driver::Wait(6);
  });
}
FRAME_BENCHMARK(WinPopupFrames, "popup.frame.win");

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  statm >> pages >> pages;
  return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// The most that the process has held at once, loading included.
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find_first_of("0123456789"))) * 1024 / 1e6;
  }
  return 0;
}

/// From a process that has read nothing to the map of a player who has been here before, taking a tap.
void StartToMap(benchmark::State& state) {
  for (auto _ : state) {
    drive::StartGame({}, SceneNames::Preload);
    if (!driver::StepUntil([] { return !engine::Scenes::IsLoaded(SceneNames::Preload) && GameManager::MainMenu(); }))
      state.SkipWithError("the map never came");
  }
}
BENCHMARK(StartToMap)->Name("start.to_map")->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Frames drawn and shown at the phone's size by whatever driver OpenGL has here: on a machine without a graphics
/// card, the software one.
void DrawnFrames(benchmark::State& state, const std::function<void()>& start) {
  constexpr int Frames = 240;
  engine::Window window({.width = 540, .height = 960, .offscreen = true});
  start();
  window.Present();
  for (auto _ : state) {
    const auto begin = Clock::now();
    for (int i = 0; i < Frames; ++i) {
      engine::FrameLoop::Step();
      window.Present();
    }
    state.counters["fps fps"] = Frames / std::chrono::duration<double>(Clock::now() - begin).count();
  }
  state.counters["resident MB"] = ResidentMegabytes();
  state.counters["peak MB"] = PeakMegabytes();
}

void DrawnMap(benchmark::State& state) {
  DrawnFrames(state, [] {
    drive::StartGame();
    GameManager::MainMenu()->ScrollToIndex(Tab::Map, false);
  });
}
BENCHMARK(DrawnMap)->Name("window.map")->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void DrawnBattle(benchmark::State& state) {
  DrawnFrames(state, [] { drive::StartLevel(7); });
}
BENCHMARK(DrawnBattle)->Name("window.battle")->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// The level that the bot wins with five heroes.
constexpr int LevelPlayed = 7;

/// Every object in the scenes, the inactive ones too: one left behind by each level shows here long before in memory.
int CountWithin(const engine::Object& object) {
  int all = 1;
  for (const engine::Ref<engine::Object>& child : object.Children()) all += CountWithin(*child);
  return all;
}

int ObjectCount() {
  int all = 0;
  for (const engine::Object* root : engine::Scenes::Roots()) all += CountWithin(*root);
  return all;
}

/// Resident memory in the window after a few levels, and how much more it takes after fifty more, each level drawn
/// once in the battle and once on the map after it.
void FiftyLevels(benchmark::State& state) {
  constexpr int WarmUp = 3;
  constexpr int Levels = 50;
  engine::Window window({.width = 540, .height = 960, .offscreen = true});
  drive::StartGame();
  for (const int id : {7, 13}) GameManager::PlayerManager()->AddHeroCard(GameManager::HeroWithID(id), 1);
  double before = 0;
  int objectsBefore = 0;
  for (auto _ : state) {
    for (int played = 0; played < WarmUp + Levels; ++played) {
      if (played == WarmUp) {
        before = ResidentMegabytes();
        objectsBefore = ObjectCount();
      }
      drive::StartLevel(LevelPlayed);
      window.Present();
      const bool won = drive::Bot().Fight();
      GameManager::StopLevel(won, false);
      driver::Wait(1);
      window.Present();
    }
  }
  state.counters["resident MB"] = before;
  state.counters["growth MB"] = ResidentMegabytes() - before;
  state.counters["peak MB"] = PeakMegabytes();
  state.counters["object_growth objects"] = ObjectCount() - objectsBefore;
}
BENCHMARK(FiftyLevels)->Name("window.fifty_levels")->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// From the map, drawn after a first battle, to the first frame of the next battle drawn in the window. The time is
/// the mean of a few; the counter is the slowest.
void BattleStart(benchmark::State& state) {
  engine::Window window({.width = 540, .height = 960, .offscreen = true});
  drive::StartGame();
  for (const int id : {7, 13}) GameManager::PlayerManager()->AddHeroCard(GameManager::HeroWithID(id), 1);
  const auto playAndLeave = [&window] {
    drive::StartLevel(LevelPlayed);
    window.Present();
    GameManager::StopLevel(false, false);
    driver::Wait(1);
    window.Present();
  };
  playAndLeave();
  double slowest = 0;
  for (auto _ : state) {
    const auto begin = Clock::now();
    drive::StartLevel(LevelPlayed);
    window.Present();
    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    state.SetIterationTime(seconds);
    slowest = std::max(slowest, seconds);
    GameManager::StopLevel(false, false);
    driver::Wait(1);
    window.Present();
  }
  state.counters["slowest ms"] = slowest * 1000;
}
BENCHMARK(BattleStart)->Name("window.battle_start")->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
