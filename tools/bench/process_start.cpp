#include "process_start.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/ready_game.h"
#include "engine/audio/audio_output.h"
#include "engine/core/event.h"
#include "engine/input/main_loop.h"
#include "engine/render/window.h"
#include "engine/scene/application.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "engine/ui/event_system.h"
#include "flow/boot.h"
#include "flow/game_manager.h"
#include "model/player_manager.h"
#include "platform/folders.h"

namespace {

using game::GameManager;
using Clock = std::chrono::steady_clock;

constexpr char StartingGame[] = "--as-starting-game";

bool MapTakesInput() {
  return !engine::Scenes::IsLoaded(game::SceneNames::Preload) && GameManager::MainMenu() &&
         GameManager::EventSystem() && GameManager::EventSystem()->IsActiveAndEnabled();
}

/// A player who has been here before: a record on disk, every consent given and every introduction seen.
void SaveReturningPlayer() {
  if (fork() == 0) {
    drive::StartGame();
    GameManager::PlayerManager()->Save();
    engine::Application::End();
    std::_Exit(EXIT_SUCCESS);
  }
  int status = 0;
  wait(&status);
}

/// From just before the program is executed to the frame that shows the map and takes input, as the game itself runs:
/// its window, its speakers, its loading scene and sixty frames a second on the real clock.
void ProcessToMap(benchmark::State& state) {
  SaveReturningPlayer();
  for (auto _ : state) {
    int answer[2];
    if (pipe(answer) != 0) return state.SkipWithError("no pipe");
    const std::string started = std::to_string(Clock::now().time_since_epoch().count());
    const std::string folder = platform::DataFolder().string();
    if (fork() == 0) {
      dup2(answer[1], STDOUT_FILENO);
      // The game's log and the sound driver's complaints stay out of the figures.
      dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
      execl("/proc/self/exe", "varnoth-bench", StartingGame, folder.c_str(), started.c_str(), nullptr);
      std::_Exit(EXIT_FAILURE);
    }
    close(answer[1]);
    char line[64] = {};
    const bool heard = read(answer[0], line, sizeof line - 1) > 0;
    close(answer[0]);
    int status = 0;
    wait(&status);
    if (!heard) return state.SkipWithError("the map never came");
    state.SetIterationTime(std::stod(line));
  }
}
BENCHMARK(ProcessToMap)->Name("start.process_to_map")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

bool RunsAsStartingGame(int argc, char** argv) {
  if (argc != 4 || std::string(argv[1]) != StartingGame) return false;
  const Clock::time_point started{Clock::duration{std::stoll(argv[3])}};
  platform::SetDataFolder(argv[2]);
  // Offscreen where there is no display, as on a machine that runs the benchmarks unattended.
  engine::Window window({.title = "Varnoth", .offscreen = !std::getenv("DISPLAY")});
  const engine::AudioOutput speakers;
  game::Boot();
  const engine::Tracked owner;
  engine::FrameLoop::At(engine::Phase::Layout).Listen(owner, [&] {
    if (!MapTakesInput() || engine::Application::IsQuitRequested()) return;
    std::printf("%.6f\n", std::chrono::duration<double>(Clock::now() - started).count());
    std::fflush(stdout);
    engine::Application::Quit();
  });
  engine::RunUntilQuit(window);
  return true;
}
